// The hero's walking and the taps that give him somewhere to go or something to act on.
#include <cmath>

#include "actors/EnemyManager.h"
#include "actors/HudLink.h"
#include "actors/PlayerManager.h"
#include "actors/StageActors.h"
#include "core/GlobalVars.h"
#include "items/SkillCost.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/SpriteRenderer.h"
#include "world/Board.h"
#include "world/StageGrid.h"
#include "world/StageKind.h"
#include "world/WalkPath.h"

Vec3 PlayerManager::Projection(Vec3 Vector, Vec3 Normal, Vec3 Dir) {
    return StageGrid::Projection(Vector, Normal, Dir);
}

// Returns true only when the tap hit a target; a tap on the ground sets a destination but returns
// false, as an ignored tap does.
bool PlayerManager::ManageClick() {
    Board* board = StageBoard();
    StageActors* cast = Stage();
    if (Dead || GlobalVars::IsPaused() || !board) return false;
    // The hero stands at the origin, so this asks whether he is inside the portal, where taps are
    // ignored.
    if (board->GetPortalBound().Contains({0, 0})) return false;
    Vec3 point = Camera::Main().ScreenToWorld(Input::PointerPosition());
    point.z = 0;
    // A route left over from an earlier tap would draw him away again as soon as he reached the
    // new destination.
    Route.clear();
    Cible = cast ? cast->GetCible() : nullptr;
    if (!Cible) {
        Destination = point;
        if (TapsCampExit(point)) GoToCampExit();
        return false;
    }
    HudLink::HideTuto(0);
    Destination = Cible->Position();
    return true;
}

bool PlayerManager::TapsCampExit(Vec3 point) const {
    const Board* board = StageBoard();
    if (!board || !StageKind::IsCampType(board->GetLvlType()) || !board->landmarks.EndStage) return false;
    const auto* r = board->landmarks.EndStage->GetComponent<SpriteRenderer>();
    return r && r->WorldBounds().Contains(point);
}

// Call it only after TapsCampExit has returned true: the board is used here without a test. The
// tapped point is already in Destination and stays there if no route is found.
void PlayerManager::GoToCampExit() {
    // The building stands between the hero and its door more often than not: round it over open cells.
    const Board& board = *StageBoard();
    const StageGrid::Cell door{static_cast<int>(board.cells.EndPos.x),
                               static_cast<int>(board.cells.EndPos.y)};
    Route = WalkPath::Find(board, StageGrid::HeroCell(board.boardHolder->Position()), door);
    if (Route.empty()) return;  // on the door already, or no way there: walk towards the tap
    Destination = {};
    NextOnRoute();
}

// The route holds cells, not points, because the board moves under the hero: each centre becomes
// an offset from him only when its turn comes.
void PlayerManager::NextOnRoute() {
    const Board* board = StageBoard();
    if (Route.empty() || !board || !board->boardHolder) return;
    const StageGrid::Cell c = Route.front();
    Route.erase(Route.begin());
    Destination = board->boardHolder->Position() + StageGrid::CellPoint(c.i, c.j);
    Destination.z = 0;
}

// Takes one step of the walk: straight at the destination, else along a wall, else he stops. The
// pose is then chosen from the way still left.
void PlayerManager::Move() {
    Board* board = StageBoard();
    if (!board) return;
    // A zero Destination means he has arrived, so the next cell of the route is fetched, if there
    // is one.
    if (Destination.x == 0 && Destination.y == 0) NextOnRoute();
    if (!MoveToDest(Destination)) {
        if (board->GetMapValue(Destination) == 0) {
            Destination = {};
            Acceleration = 0;
        }
        // Splits the way into its parts along the two diagonals: (1.28, 0) gives (0.64, -0.48) and
        // (0.64, 0.48). The second is tried only when the first is blocked, so he slides at most
        // once per call.
        if (!MoveToDest(Projection(Destination, StageGrid::AxisA, StageGrid::AxisB)) &&
            !MoveToDest(Projection(Destination, StageGrid::AxisB, StageGrid::AxisA))) {
            Destination = {};
            Acceleration = 0;
        }
    }
    const Vec3 d = Destination;
    // Upward is the NW pose, mirrored when heading right; downward is SE, mirrored when heading
    // left. Direction remembers which, so that the standing pose matches later.
    if (d.y > 0) {
        gameObject->localScale.x = d.x > 0 ? -1.f : 1.f;
        Play("RunningNW");
        Direction = 1;
    } else if (d.y < 0) {
        gameObject->localScale.x = d.x < 0 ? -1.f : 1.f;
        Play("RunningSE");
        Direction = 0;
    } else if (d.x < 0) {
        gameObject->localScale.x = -1;
        Play("RunningSE");
        Direction = 0;
    } else if (d.x > 0) {
        gameObject->localScale.x = 1;
        Play("RunningSE");
        Direction = 0;
    } else {
        Play(Direction == 1 ? "StopNW" : "StopSE");
    }
}

// Moves the board the opposite way and leaves the hero where he is. Returns false, with the board
// unmoved, when no way is left or the step is blocked.
bool PlayerManager::MoveToDest(Vec3 Dest) {
    Board* board = StageBoard();
    if (!board || !board->boardHolder) return false;
    Dest.z = 0;
    // Rounding to five decimals treats a tiny remainder as arrival and keeps a zero length from
    // RawStep.
    const float r = std::round(Dest.Length() * 100000.f) / 100000.f;
    if (r == 0) return false;
    Vec3 step = StageGrid::RawStep(Dest, r, SpriteSpeed);
    Acceleration = std::min(1.f, Acceleration + 0.1f);
    auto* enemy = dynamic_cast<EnemyManager*>(Cible.get());
    // The charge, skill 2 of the warrior.
    const float chargeCost = modes.AttackType == 2 ? GetSkillCost(HeroClass::Warrior, 2, GetSpells()[1]) : 0;
    const bool charging = enemy && modes.AttackType == 2 && vitals.Mana >= chargeCost;
    step = step * (charging ? 3.f : Acceleration);
    // Clamping comes after the scaling, so even a tripled charge step cannot overshoot.
    step = StageGrid::ClampStep(step, Dest);
    if (board->GetMapValue(step) == 0) return false;
    board->boardHolder->localPosition -= step;
    // Shortens the real destination, not Dest, which may be only a part of it during a slide.
    Destination -= step;
    Destination.z = 0;
    if (Destination.x == 0 && Destination.y == 0) Acceleration = 0;
    // The charge is paid for on contact, not while running, and Strike with a null target hits
    // Cible.
    if (charging && enemy->Position().Length() < 0.5f) {
        vitals.Mana -= chargeCost;
        Strike(7, nullptr);
    }
    return true;
}
