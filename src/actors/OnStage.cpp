/*
 * Reaches the rest of the stage through one reference: each getter asks for the stage anew and
 * turns a missing one into a null pointer or a fallback level, so callers can test the result
 * alone.
 */
#include "actors/OnStage.h"

#include "actors/StageActors.h"
#include "core/GlobalVars.h"
#include "platform/Resources.h"

void OnStage::SetStage(StageActors& stage) {
    stage_ = &stage;
}

Board* OnStage::StageBoard() const {
    StageActors* s = Stage();
    return s ? &s->board : nullptr;
}

StageDirector* OnStage::Director() const {
    StageActors* s = Stage();
    // The mediator returns a reference here, so its address may be taken only once the stage is
    // known to exist.
    return s ? &s->Director() : nullptr;
}

GameSounds* OnStage::Sounds() const {
    StageActors* s = Stage();
    return s ? &s->Sounds() : nullptr;
}

PlayerManager* OnStage::Hero() const {
    StageActors* s = Stage();
    return s ? s->Hero() : nullptr;
}

Inventory* OnStage::HeroBag() const {
    StageActors* s = Stage();
    return s ? s->Bag() : nullptr;
}

int OnStage::HeroLevel() const {
    StageActors* s = Stage();
    return s ? s->HeroLevel() : 1;
}

int OnStage::StageLevel() const {
    StageActors* s = Stage();
    return s ? s->StageLevel() : GlobalVars::CurrentStage;
}

GameObject* OnStage::Spawn(const char* path, Vec3 world) const {
    StageActors* s = Stage();
    return s ? s->OnBoard(path, world) : Resources::Instantiate(path, nullptr, world);
}
