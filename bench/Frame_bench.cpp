// One frame of game logic on a busy stage: 60 living enemies all engaged (walking, sliding, striking),
// 30 projectiles in flight and the hero walking; the second run adds 10 of the necromancer's
// minions (nine skeletons and a golem) fighting beside him. Drawing is not included. Budget:
// 0.5 ms; 0.3 ms is the aim with the minions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "actors/Arrow.h"
#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "actors/SkeletManager.h"
#include "actors/StageActors.h"
#include "app/RunningStage.h"
#include "core/GlobalVars.h"
#include "game/StageManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "support/TestPlatform.h"
#include "world/Board.h"
#include "world/StageGrid.h"

namespace {
constexpr int kEnemies = 60;
constexpr int kProjectiles = 30;

// Walkable cells around the hero, nearest first.
std::vector<StageGrid::Cell> OpenCells(const Board& stage) {
    std::vector<StageGrid::Cell> cells;
    const StageGrid::Cell h = StageGrid::HeroCell(stage.boardHolder->Position());
    for (int r = 1; r < 20 && static_cast<int>(cells.size()) < kEnemies; ++r)
        for (int di = -r; di <= r; ++di)
            for (int dj = -r; dj <= r; ++dj)
                if (std::max(std::abs(di), std::abs(dj)) == r && stage.GetMapValue(h.i + di, h.j + dj) != 0)
                    cells.push_back({h.i + di, h.j + dj});
    return cells;
}

void TopUpProjectiles(Board& stage, StageActors& cast, std::vector<Ref<Arrow>>& flying, Rng& rng) {
    std::erase_if(flying, [](const Ref<Arrow>& a) { return !a; });
    while (static_cast<int>(flying.size()) < kProjectiles) {
        GameObject* o = Resources::Instantiate("Projectiles/Sprite/Arrow", nullptr, {0, 0.3f, 0});
        Arrow* a = o ? o->GetComponent<Arrow>() : nullptr;
        if (!a) return;
        o->SetParent(stage.boardHolder, true);
        cast.Enlist(o);
        const float ang = rng.Range(0.f, 6.2831853f);
        a->Speed = 3;
        a->Init({std::cos(ang) * 4, std::sin(ang) * 4, 0}, 0);
        flying.emplace_back(a);
    }
}

void BM_BusyStageFrame(benchmark::State& state) {
    GlobalVars::Reset();
    GlobalVars::Load = false;
    GlobalVars::Classe = HeroClass::Warrior;
    StageManager::HasDebugStart = true;
    StageManager::DebugStartStage = 6;
    PlayerManager::DebugStartLevel = 8;
    TestPlatform p(3);
    p->StartScene("Game");
    p.RunFrames(2);
    Board& stage = *RunningStage::StageBoard();
    StageActors& cast = *RunningStage::Actors();
    PlayerManager& hero = *RunningStage::Hero();
    for (auto& e : cast.EnemyList)
        if (e) World::Current().DestroyImmediate(e->gameObject);
    cast.EnemyList.clear();
    const char* kinds[] = {"Enemies/Dungeon/Zombie", "Enemies/Dungeon/SkeletWarrior",
                           "Enemies/Dungeon/Spider", "Enemies/Dungeon/BowSkel",
                           "Enemies/Dungeon/Viper",  "Enemies/Dungeon/Ghost"};
    const auto cells = OpenCells(stage);
    for (int k = 0; k < kEnemies && k < static_cast<int>(cells.size()); ++k) {
        GameObject* o =
            Resources::Instantiate(kinds[k % 6], stage.boardHolder,
                                   StageGrid::CellPoint(static_cast<float>(cells[static_cast<size_t>(k)].i),
                                                        static_cast<float>(cells[static_cast<size_t>(k)].j)));
        auto* e = o ? o->GetComponent<EnemyManager>() : nullptr;
        if (!e) continue;
        cast.Enlist(o);
        e->Init(false);
        e->vitals.MaxLife = e->vitals.Life = 1e9f;
        e->frame.Riposte = true;  // engaged even off screen
        cast.EnemyList.emplace_back(e);
    }
    hero.vitals.MaxLife = hero.vitals.Life = 1e12f;
    hero.stats.Vitality = 100000000;
    const int minions = static_cast<int>(state.range(0));
    hero.progress.Spells[4] = 1;  // the golem's life follows its skill
    for (int k = 0; k < minions; ++k) {
        GameObject* o = Resources::Instantiate(k == 0 ? "Sprites/Golem" : "Sprites/Skelet", nullptr, {});
        auto* m = o ? o->GetComponent<SkeletManager>() : nullptr;
        if (!m) continue;
        o->SetParent(stage.boardHolder, true);
        cast.Enlist(o);
        m->EnemyLife = 1e9f;  // they fight through the whole run
        if (k == 0)
            hero.minions.Golem = m;
        else
            hero.minions.SkeletList.emplace_back(m);
    }
    Rng rng(9);
    std::vector<Ref<Arrow>> flying;
    TopUpProjectiles(stage, cast, flying, rng);
    p.RunFrames(2);  // first frames of what was just created
    int tick = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TopUpProjectiles(stage, cast, flying, rng);
        // Back and forth across the room.
        if (tick++ % 60 == 0) hero.Destination = {(tick / 60) % 2 ? -2.f : 2.f, 0.4f, 0};
        for (auto& e : cast.EnemyList)
            if (e) e->frame.Riposte = true;
        state.ResumeTiming();
        World::Current().RunLogic(1.f / 30);
        state.PauseTiming();
        World::Current().EndFrame();
        state.ResumeTiming();
    }
    int living = 0;
    for (auto& e : cast.EnemyList)
        if (e && !e->IsDead()) ++living;
    state.counters["enemies"] = living;
    int standing = hero.minions.Golem && !hero.minions.Golem->IsDead() ? 1 : 0;
    for (auto& m : hero.minions.SkeletList)
        if (m && !m->IsDead()) ++standing;
    state.counters["minions"] = standing;
    state.counters["projectiles"] = static_cast<double>(flying.size());
    StageManager::HasDebugStart = false;
    PlayerManager::DebugStartLevel = 0;
}
BENCHMARK(BM_BusyStageFrame)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);
}  // namespace
