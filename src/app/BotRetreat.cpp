#include "app/BotRetreat.h"

#include <string>

#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "actors/StageActors.h"
#include "app/RunningStage.h"
#include "core/GlobalVars.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "ui/Button.h"
#include "ui/GameUI.h"
#include "ui/MainMenu.h"
#include "ui/PanelManager.h"
#include "ui/PauseMenu.h"
#include "world/Board.h"
#include "world/StageGrid.h"
#include "world/StageKind.h"

namespace Bot {
namespace {

// Frames without the boss's life coming down (by a fiftieth of its most) before the fight is given
// up: a little under two minutes of play.
constexpr int kBossFrames = 3000;
constexpr float kProgress = 0.02f;
// Frames of fighting one boss after which the fight is given up even while it goes on, slowly
// (over three minutes: the soak's hang bound is five).
constexpr int kPatience = 6000;

// Falls on one visit of a dungeon stage after which the bot walks back a stage.
constexpr int kFalls = 2;

struct Fight {
    const void* boss = nullptr;
    int stage = -1000;  // the stage of this visit
    int falls = 0;
    bool wasDead = false;
    float lowest = 1;
    int since = 0;
    int fought = 0, tick = 0;
    bool retreating = false;
    int seen = 0;
};
Fight fight;

// Each game run starts the frame count again; each stage its own fight.
void Follow() {
    const int now = Time::FrameCount();
    if (now < fight.seen) fight = {};
    fight.seen = now;
    if (Scenes::ActiveName() != "Game" || !RunningStage::Hero()) return;
    if (fight.stage != GlobalVars::CurrentStage) {
        fight.stage = GlobalVars::CurrentStage;
        fight.falls = 0;
        fight.wasDead = false;
    }
    const bool dead = RunningStage::Hero()->IsDead();
    if (dead && !fight.wasDead) ++fight.falls;
    fight.wasDead = dead;
}

const EnemyManager* LivingBoss() {
    if (!RunningStage::Actors()) return nullptr;
    for (const auto& e : RunningStage::Actors()->EnemyList)
        if (e && e->IsBoss() && !e->IsDead()) return e.get();
    return nullptr;
}

// Follows the boss's life; true once the fight has gone on too long without progress.
bool GiveUp() {
    const Board* board = RunningStage::StageBoard();
    const EnemyManager* boss = board && board->IsBoss() ? LivingBoss() : nullptr;
    const int now = Time::FrameCount();
    if (!boss) {
        fight.boss = nullptr;
        return false;
    }
    const float share = boss->GetMaxLife() > 0 ? boss->vitals.Life / boss->GetMaxLife() : 1;
    // Time on the inventory screen is no fighting time.
    const bool fighting = !GlobalVars::IsPaused();
    if (fight.boss != boss) {
        fight.boss = boss, fight.lowest = share, fight.since = now, fight.fought = 0, fight.tick = now;
    } else if (share < fight.lowest - kProgress || !fighting) {
        fight.lowest = std::min(fight.lowest, share), fight.since = now;
    }
    // Asked once a decision: the frames since the last one count when the world ran.
    if (fighting) fight.fought += now - fight.tick;
    fight.tick = now;
    return now - fight.since > kBossFrames || fight.fought > kPatience;
}

}  // namespace

bool Retreating() {
    Follow();
    return fight.retreating;
}

void Retreat(std::vector<Target>& out) {
    Follow();
    const bool inGame = Scenes::ActiveName() == "Game" && RunningStage::StageBoard() &&
                        RunningStage::StageBoard()->boardHolder && RunningStage::Hero();
    const GameUI* hud = Hud();
    PauseMenu* found = PauseScreen();
    if (!inGame || !hud || !found) return;
    if (!fight.retreating) {
        if (!GiveUp()) return;
        fight.retreating = true;
        std::printf(
            "bot: gives the boss of stage %d up after %d frames of fighting (its life down to %.0f %%): "
            "main menu\n",
            GlobalVars::CurrentStage, fight.fought, 100.f * fight.lowest);
    }
    PauseMenu& pause = *found;
    if (pause.IsOpen()) {
        if (!pause.Leaving()) AddButton(out, pause.MainMenuBtn, 1);
        return;
    }
    if (!PanelManager::TopFullScreen()) AddButton(out, hud->PauseBtn(), 2);
}

void ContinueGame(std::vector<Target>& out) {
    Follow();
    const std::string& scene = Scenes::ActiveName();
    if (scene == "Main") {
        fight = {};
        fight.seen = Time::FrameCount();
        for (GameObject* root : World::Current().Roots())
            if (MainMenu* menu = root->GetComponentInChildren<MainMenu>())
                AddButton(out, menu->LoadGameBtn(), 3);
    } else if (scene == "LoadSlot") {
        const std::string card = "SlotMenu/Slot" + std::to_string(GlobalVars::Slot) + "/SlotBkg";
        if (GameObject* o = World::Current().Find(card)) AddButton(out, o->GetComponent<Button>(), 4);
    }
}

void WalkBack(std::vector<Target>& out) {
    Follow();
    const Board* board = RunningStage::StageBoard();
    const PlayerManager* hero = RunningStage::Hero();
    if (Scenes::ActiveName() != "Game" || !board || !board->boardHolder || !hero || hero->IsDead() ||
        GlobalVars::IsPaused() || PanelManager::TopFullScreen())
        return;
    // Only a dungeon stage's entry leads back: a camp's and a boss stage's do not.
    if (fight.falls < kFalls || !StageKind::IsDungeonType(board->GetLvlType()) || board->IsBoss() ||
        GlobalVars::CurrentStage % 5 == 0)
        return;
    const StageGrid::Cell entry{static_cast<int>(board->cells.StartPos.x),
                                static_cast<int>(board->cells.StartPos.y)};
    const StageGrid::Cell here = StageGrid::HeroCell(board->boardHolder->Position());
    auto tap = [&](StageGrid::Cell c, uintptr_t id) {
        const Vec2 s = Camera::Main().WorldToScreen(CellWorld(c));
        if (Tappable(s)) out.push_back({s, id});
    };
    if (!(here == entry)) {
        tap(entry, 5);
        return;
    }
    // Standing on the entry (where he rose): a step off it first.
    for (const StageGrid::Cell d : {StageGrid::Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const StageGrid::Cell c{entry.i + d.i, entry.j + d.j};
        if (board->GetMapValue(c.i, c.j) != 0) tap(c, 6);
        if (!out.empty()) return;
    }
}

}  // namespace Bot
