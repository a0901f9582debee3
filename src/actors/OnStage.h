#pragma once
// What every actor of a stage holds: the stage's mediator (StageActors), handed to it when it is
// created. The director hands it to the hero and to the quest giver, StageActors to the enemies it
// places, whoever spawns a projectile or a minion to what it spawns (StageActors::OnBoard does it for
// every actor of the new object). From the mediator the actor reaches the board, the hero and his
// bag, the director and the scene's sounds.
//
// The mediator belongs to the game scene's director and goes with it. The actor keeps it as a Ref,
// which reads as empty once the mediator is gone: an actor that outlives its scene finds no stage
// instead of a dangling one. Without a stage (the rules tested alone) there is no board, no hero, no
// director and no sound, and every caller tests for that.
#include "platform/Math.h"
#include "platform/Object.h"

class Board;
class GameObject;
class Inventory;
class PlayerManager;
class StageActors;
class StageDirector;
struct GameSounds;

class OnStage {
public:
    void SetStage(StageActors& stage);
    // No stage any more (a screen of a scene whose director took it back).
    void LeaveStage() { stage_ = nullptr; }
    StageActors* Stage() const { return stage_.get(); }

    Board* StageBoard() const;
    StageDirector* Director() const;
    GameSounds* Sounds() const;
    PlayerManager* Hero() const;
    // The hero's bag.
    Inventory* HeroBag() const;
    // The hero's level, 1 without a hero.
    int HeroLevel() const;
    // The stage level combat values scale with: the stage number, or the hero's level + 2 in the
    // quest dungeons.
    int StageLevel() const;
    // A template's instance at a world point (a projectile, a minion), child of the board with its
    // actors handed the stage; without a stage it stays where it was made.
    GameObject* Spawn(const char* path, Vec3 world) const;

protected:
    OnStage() = default;
    ~OnStage() = default;
    OnStage(const OnStage&) = default;
    OnStage& operator=(const OnStage&) = default;

private:
    Ref<StageActors> stage_;
};
