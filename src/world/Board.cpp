#include "world/Board.h"

#include <vector>

#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "world/ChestManager.h"
#include "world/Depth.h"
#include "world/StageGrid.h"
#include "world/StageKind.h"

namespace {
void RemoveNow(Ref<GameObject>& obj) {
    if (obj) World::Current().DestroyImmediate(obj.get());
    obj = nullptr;
}

void RemoveAll(std::vector<Ref<GameObject>>& list) {
    for (Ref<GameObject>& obj : list) RemoveNow(obj);
    list = {};
}

Rect PortalRect(const Ref<GameObject>& portal) {
    if (!portal) return {};
    Vec3 p = portal->Position();
    return {p.x - 0.365f, p.y - 0.5f, 0.73f, 1};
}
}  // namespace

Board::Board(GameObject* owner) : Owner(owner) {}
Board::Board(GameObject* owner, StageDirector& director) : Owner(owner), director_(&director) {}
Board::~Board() = default;

void Board::ResetLists() {
    ChestList = {};
    ColumnList = {};
    Elements = {};
    if (boardHolder) boardHolder->localPosition = {};
    if (Owner) Owner->localPosition = {};
}

void Board::DeleteBoard(const std::function<bool(GameObject*)>& keep) {
    RemoveAll(Elements);
    RemoveAll(ColumnList);
    // Chests are children of the board: the sweep below removes them.
    ChestList = {};
    for (Ref<GameObject>* obj :
         {&landmarks.Stair, &landmarks.EndStage, &landmarks.QuestEntry, &townsfolk.Healer, &townsfolk.Soldat,
          &townsfolk.Blacksmith, &landmarks.Portal, &landmarks.RedPortal})
        RemoveNow(*obj);
    // Only dungeon stages have a backdrop; removing one whenever it stands is the same.
    RemoveNow(landmarks.Background);
    if (boardHolder && boardHolder->IsAlive()) {
        std::vector<GameObject*> rest = boardHolder->Children();
        for (GameObject* child : rest)
            if (child->IsAlive() && !(keep && keep(child))) World::Current().DestroyImmediate(child);
    }
    townsfolk.QuestBall = nullptr;
}

void Board::SetPlayerPos(Vec2 Pos) {
    if (!boardHolder) return;
    boardHolder->localPosition = StageGrid::BoardOffset(Pos);
}

void Board::SortColumns(float h) {
    // Every sprite standing on the board by the one depth rule (world/Depth.h).
    auto sort = [&](GameObject* obj, float lift) {
        auto* r = obj ? obj->GetComponent<SpriteRenderer>() : nullptr;
        if (r && r->sortingLayer == "Sprites") Depth::Place(*r, obj->Position().y + lift, h);
    };
    for (const Ref<GameObject>& obj : ColumnList)
        sort(obj.get(), obj == landmarks.QuestEntry ? Depth::RuinLift() : 0);
    // The camp's three actors stand among the buildings and the hero, or the hero walking past the
    // healer's back would be drawn behind her.
    for (const Ref<GameObject>* actor : {&townsfolk.Blacksmith, &townsfolk.Healer, &townsfolk.Soldat})
        sort(actor->get(), 0);
    for (const Ref<ChestManager>& chest : ChestList)
        if (chest) sort(chest->gameObject, 0);
    if (StageKind::IsCampType(Type))
        sort(landmarks.EndStage.get(), Depth::ExitLift(Type - GlobalVars::NbStage));
}

Rect Board::GetPortalBound() const {
    return PortalRect(landmarks.Portal);
}
Rect Board::GetRedPortalBound() const {
    return PortalRect(landmarks.RedPortal);
}

void Board::AddEndStage() {
    cells.EndPos = {7, 8};
    landmarks.EndStage = Resources::Instantiate("Effect/Portal", boardHolder, StageGrid::CellPoint(7, 8));
    Log::Write("AddEndStage: create portal");
}
