#include "game/PadTarget.h"

#include "actors/EnemyManager.h"
#include "actors/StageActors.h"
#include "items/Dropped.h"
#include "platform/GameObject.h"
#include "world/Board.h"
#include "world/ChestManager.h"
#include "world/SellerManager.h"
#include "world/SoldatManager.h"
#include "world/StageDirector.h"
#include "world/StageGrid.h"
#include "world/StageKind.h"

namespace {
float Dist(Vec3 p) {
    p.z = 0;
    return p.Length();
}

// Keeps the nearer of what was found and `candidate`, within `reach`.
void Consider(PadTarget::Choice& best, float& bestDist, PadTarget::Choice candidate, float reach) {
    const float d = Dist(candidate.at);
    if (d > reach || d >= bestDist) return;
    best = candidate;
    bestDist = d;
}
}  // namespace

namespace PadTarget {
Choice Find(const StageActors& actors) {
    const Board& board = actors.board;
    Choice best;
    float bestDist = 1e9f;
    for (const auto& r : actors.EnemyList)
        if (EnemyManager* e = r.get(); e && !e->IsDead())
            Consider(best, bestDist, {Choice::Enemy, e, e->Position()}, kEnemyReach);
    if (best.kind != Choice::None) return best;

    for (const Ref<GameObject>* who : {&board.townsfolk.Healer, &board.townsfolk.Blacksmith})
        if (*who)
            if (auto* s = (*who)->GetComponent<SellerManager>())
                Consider(best, bestDist, {Choice::Take, s, s->Position()}, kTakeReach);
    if (board.townsfolk.Soldat)
        if (auto* s = board.townsfolk.Soldat->GetComponent<SoldatManager>())
            Consider(best, bestDist, {Choice::Take, s, s->Position()}, kTakeReach);
    for (const auto& r : board.ChestList)
        if (ChestManager* c = r.get(); c && !c->IsOpen())
            Consider(best, bestDist, {Choice::Take, c, c->Position()}, kTakeReach);
    for (const auto& r : actors.DroppedList)
        if (Dropped* d = r.get(); d && d->IsFloor())
            Consider(best, bestDist, {Choice::Take, d, d->Position()}, kTakeReach);
    if (best.kind != Choice::None) return best;

    if (!board.boardHolder) return best;
    const Vec3 origin = board.boardHolder->Position();
    const auto cell = [&](Vec2 c) { return origin + StageGrid::CellPoint(c.x, c.y); };
    if (!(board.cells.EndPos.x == 0 && board.cells.EndPos.y == 0)) {
        Choice exit{Choice::Way, nullptr, cell(board.cells.EndPos)};
        exit.campExit = StageKind::IsCampType(board.GetLvlType()) && board.landmarks.EndStage;
        Consider(best, bestDist, exit, kWayReach);
    }
    for (const Ref<GameObject>* portal : {&board.landmarks.Portal, &board.landmarks.RedPortal})
        if (*portal) Consider(best, bestDist, {Choice::Way, nullptr, (*portal)->Position()}, kWayReach);
    if (const StageDirector& d = actors.Director(); d.QuestTaken()) {
        const Vec2 qc = d.QuestEntrance();
        if (!(qc.x == 0 && qc.y == 0)) Consider(best, bestDist, {Choice::Way, nullptr, cell(qc)}, kWayReach);
    }
    return best;
}
}  // namespace PadTarget
