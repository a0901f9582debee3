#include "app/BotRetreat.h"

#include <string>

#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "actors/StageActors.h"
#include "core/GlobalVars.h"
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

namespace Bot {
namespace {

// Frames without the boss's life coming down (by a fiftieth of its most) before the fight is given
// up: a little under two minutes of play.
constexpr int kBossFrames = 3000;
constexpr float kProgress = 0.02f;
// Frames of fighting one boss after which the fight is given up even while it goes on, slowly
// (over three minutes: the soak's hang bound is five).
constexpr int kPatience = 6000;

struct Fight {
    const void* boss = nullptr;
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
}

Vec2 Centre(const Button* b) {
    const Rect r = b->Area();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void AddButton(std::vector<Target>& out, const Button* b, uintptr_t id) {
    if (b && b->Visible() && b->interactable) out.push_back({Centre(b), id});
}

const EnemyManager* LivingBoss() {
    if (!GlobalVars::Actors) return nullptr;
    for (const auto& e : GlobalVars::Actors->EnemyList)
        if (e && e->IsBoss() && !e->IsDead()) return e.get();
    return nullptr;
}

// Follows the boss's life; true once the fight has gone on too long without progress.
bool GiveUp() {
    const Board* board = GlobalVars::Board;
    const EnemyManager* boss = board && board->Boss ? LivingBoss() : nullptr;
    const int now = Time::FrameCount();
    if (!boss) {
        fight.boss = nullptr;
        return false;
    }
    const float share = boss->GetMaxLife() > 0 ? boss->Life / boss->GetMaxLife() : 1;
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
    const bool inGame = Scenes::ActiveName() == "Game" && GlobalVars::Board &&
                        GlobalVars::Board->boardHolder && GlobalVars::Sprite && GlobalVars::GameUI &&
                        GlobalVars::PauseMenu;
    if (!inGame) return;
    if (!fight.retreating) {
        if (!GiveUp()) return;
        fight.retreating = true;
        std::printf(
            "bot: gives the boss of stage %d up after %d frames of fighting (its life down to %.0f %%): "
            "main menu\n",
            GlobalVars::CurrentStage, fight.fought, 100.f * fight.lowest);
    }
    PauseMenu& pause = *GlobalVars::PauseMenu;
    if (pause.IsOpen()) {
        if (!pause.Leaving()) AddButton(out, pause.MainMenuBtn, 1);
        return;
    }
    if (!PanelManager::TopFullScreen()) AddButton(out, GlobalVars::GameUI->PauseBtn, 2);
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

}  // namespace Bot
