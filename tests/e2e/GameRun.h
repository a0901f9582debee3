#pragma once
// A new game started in-process on a chosen stage, class and level, on the headless platform, with
// helpers to tap the screen and find things on the board.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "actors/StageActors.h"
#include "app/RunningStage.h"
#include "core/GlobalVars.h"
#include "game/StageManager.h"
#include "items/Inventory.h"
#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/backend/SystemEvents.h"
#include "support/TestPlatform.h"
#include "ui/Fading.h"
#include "world/Board.h"
#include "world/StageGrid.h"

class GameRun {
public:
    GameRun(const std::string& classe, int stage, int level = 1, uint64_t seed = 1, int width = 1280) {
        GlobalVars::Reset();
        // As a new process starts: a title screen run before in this process (its start sequence
        // lets the game run on in the background) must not decide how this one sleeps.
        App::SetRunInBackground(false);
        GlobalVars::Load = false;
        GlobalVars::Classe = ParseHeroClass(classe).value();
        StageManager::HasDebugStart = true;
        StageManager::DebugStartStage = stage;
        Board::SeedShuffle(seed);
        PlayerManager::DebugStartLevel = level;
        platform_ = std::make_unique<TestPlatform>(seed, width);
        (*platform_)->StartScene("Game");
        Frames(2);
        if (auto* f = Stage().GetOwner()->GetComponent<Fading>()) f->alpha = 0;
    }
    // A saved slot continued from the folder `dir`, after the statistics are read as the title
    // screen reads them.
    struct Continue {
        std::filesystem::path dir;
        int slot = 0;
    };
    explicit GameRun(const Continue& c, uint64_t seed = 1) {
        GlobalVars::Reset();
        App::SetRunInBackground(false);
        GlobalVars::Load = true;
        GlobalVars::Slot = c.slot;
        Board::SeedShuffle(seed);
        platform_ = std::make_unique<TestPlatform>(c.dir, seed);
        GlobalVars::LoadGlobalData();
        (*platform_)->StartScene("Game");
        Frames(2);
        if (auto* f = Stage().GetOwner()->GetComponent<Fading>()) f->alpha = 0;
    }
    ~GameRun() {
        platform_.reset();
        StageManager::HasDebugStart = false;
        PlayerManager::DebugStartLevel = 0;
        GlobalVars::Reset();
    }

    // The board, the actors on it, and the director over both.
    Board& Stage() const { return *RunningStage::StageBoard(); }
    StageActors& Cast() const { return *RunningStage::Actors(); }
    StageManager& Director() const { return *Stage().GetOwner()->GetComponent<StageManager>(); }
    PlayerManager& Hero() const { return *RunningStage::Hero(); }
    TestPlatform& Platform() { return *platform_; }
    void Frames(int n) { platform_->RunFrames(n); }

    // A tap on the next frame at a world point.
    void TapWorld(Vec3 world) {
        const Vec2 s = Camera::Main().WorldToScreen(world);
        (*platform_)
            ->AddScriptLine(std::to_string(Time::FrameCount()) + " tap " +
                            std::to_string(static_cast<int>(s.x)) + " " +
                            std::to_string(static_cast<int>(s.y)));
    }
    // A tap on the next frame at a screen point (logical pixels, y downward).
    void TapScreen(Vec2 s) {
        (*platform_)
            ->AddScriptLine(std::to_string(Time::FrameCount()) + " tap " +
                            std::to_string(static_cast<int>(s.x)) + " " +
                            std::to_string(static_cast<int>(s.y)));
    }
    // A quick click at a world point: press and release on the system's event queue, both before the
    // next frame polls it.
    void ClickWorld(Vec3 world) {
        const Vec2 s = Camera::Main().WorldToScreen(world);
        SystemEvents::PointerDown(s);
        SystemEvents::PointerUp(s);
    }
    StageGrid::Cell HeroCell() const { return StageGrid::HeroCell(Stage().boardHolder->Position()); }
    // World point of a cell's centre.
    Vec3 CellWorld(int i, int j) const {
        return Stage().boardHolder->Position() + StageGrid::CellPoint(i, j);
    }
    bool Walkable(int i, int j) const { return Stage().GetMapValue(i, j) != 0; }

    // Removes every enemy, so a test about walking is not disturbed by a fight.
    void ClearEnemies() {
        for (auto& e : Cast().EnemyList)
            if (e) World::Current().DestroyImmediate(e->gameObject);
        Cast().EnemyList.clear();
    }
    int LivingEnemies() const {
        int n = 0;
        for (auto& e : Cast().EnemyList)
            if (e && !e->IsDead()) ++n;
        return n;
    }
    // The living enemy nearest to the hero.
    EnemyManager* NearestEnemy() const {
        EnemyManager* best = nullptr;
        for (auto& e : Cast().EnemyList)
            if (e && !e->IsDead() && (!best || e->Position().Length() < best->Position().Length()))
                best = e.get();
        return best;
    }
    // A walkable cell `r` steps from the hero (|di| + |dj| = r) with a clear straight path to it and
    // nothing standing on it.
    bool FindOpenCell(int r, StageGrid::Cell& out) const {
        const StageGrid::Cell h = HeroCell();
        for (int di = -r; di <= r; ++di)
            for (int dj = -r; dj <= r; ++dj) {
                if (std::abs(di) + std::abs(dj) != r) continue;
                const StageGrid::Cell c{h.i + di, h.j + dj};
                bool clear = Walkable(c.i, c.j);
                const Vec3 to = CellWorld(c.i, c.j);
                for (int k = 1; k <= 20 && clear; ++k)
                    clear = Stage().GetMapValue(to * (static_cast<float>(k) / 20)) != 0;
                if (clear && !Cast().GetCible(to)) {
                    out = c;
                    return true;
                }
            }
        return false;
    }
    // Keeps only one enemy, moved onto an open cell `r` steps from the hero; returns it.
    EnemyManager* LoneEnemyAt(int r) {
        EnemyManager* keep = NearestEnemy();
        for (auto& e : Cast().EnemyList)
            if (e && e.get() != keep) World::Current().DestroyImmediate(e->gameObject);
        std::erase_if(Cast().EnemyList, [&](const Ref<EnemyManager>& e) { return e.get() != keep; });
        StageGrid::Cell c;
        if (!keep || !FindOpenCell(r, c)) return nullptr;
        keep->gameObject->localPosition =
            StageGrid::CellPoint(static_cast<float>(c.i), static_cast<float>(c.j));
        return keep;
    }

private:
    std::unique_ptr<TestPlatform> platform_;
};
