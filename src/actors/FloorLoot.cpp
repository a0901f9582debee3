// What dying enemies leave on the floor, the list of items lying there and the pick-up hint.
#include <string>

#include "actors/StageActors.h"

#include "core/GlobalVars.h"
#include "items/Dropped.h"
#include "items/LootRolls.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/TextMesh.h"
#include "platform/World.h"
#include "world/Board.h"

void StageActors::AddDroppedObj(Dropped* Obj) {
    if (Obj) DroppedList.emplace_back(Obj);
}

void StageActors::DropObject(Vec3 Position, int rare) {
    const int heroLevel = HeroLevel();
    // The first equipment of a slot comes with the hint that teaches picking it up.
    const bool hint = !TutoOK && !TutoPickUp;
    const Loot::Plan plan = Loot::EnemyDrop(rare, heroLevel, GlobalVars::Classe, hint);
    if (hint) ShowPickUpHint(Position);
    PlaceLoot(plan, Position);
}

void StageActors::ShowPickUpHint(Vec3 Position) {
    TutoPickUp = OnBoard("Game/TutoPickUp", Position);
    UpdateTexts();
}

void StageActors::HideTuto() {
    if (!TutoPickUp) return;
    World::Current().DestroyImmediate(TutoPickUp.get());
    TutoPickUp = nullptr;
    TutoOK = true;
}

void StageActors::UpdateTexts() {
    for (auto& item : DroppedList)
        if (item) item->UpdateTexts();
    if (!TutoPickUp) return;
    auto set = [&](const char* child, int id) {
        GameObject* o = TutoPickUp->Find(child);
        auto* t = o ? o->GetComponent<TextMesh>() : nullptr;
        if (!t) return;
        t->text = GlobalVars::SetText(id);
        t->sortingLayer = "GUI";
        t->sortingOrder = 16;
    };
    set("TitreTxt", 310);
    set("InfoTxt", Input::PadConnected() && Input::FrameState().padLeads ? 416 : 319);
}
