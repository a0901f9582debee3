// What a player waits for and what each frame costs, on a real stage of the game scene (a warrior on
// stage 6 with the HUD the scene has), in the headless backend at 1280 x 720:
//  - a whole frame (logic and drawing) while the view stands still and while the hero walks;
//  - a stage change: the old stage removed, the next built and loaded, its first frame drawn;
//  - the art loading of a stage: every picture it draws found, read and decoded from the packs.
#include <benchmark/benchmark.h>

#include <set>
#include <string>

#include "actors/PlayerManager.h"
#include "app/RunningStage.h"
#include "core/GlobalVars.h"
#include "game/StageManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "support/TestPlatform.h"
#include "world/StageDirector.h"

namespace {
struct GameStage {
    explicit GameStage(int stage) {
        GlobalVars::Reset();
        GlobalVars::Load = false;
        GlobalVars::Classe = HeroClass::Warrior;
        StageManager::HasDebugStart = true;
        StageManager::DebugStartStage = stage;
        PlayerManager::DebugStartLevel = 8;
        p->StartScene("Game");
        p.RunFrames(30);  // past the fade-in
    }
    ~GameStage() {
        StageManager::HasDebugStart = false;
        PlayerManager::DebugStartLevel = 0;
    }
    TestPlatform p{3};
};

void BM_StageFrameStill(benchmark::State& state) {
    GameStage g(6);
    for (auto _ : state) g.p->Frame();
}
BENCHMARK(BM_StageFrameStill)->Unit(benchmark::kMillisecond);

void BM_StageFrameWalking(benchmark::State& state) {
    GameStage g(6);
    PlayerManager& hero = *RunningStage::Hero();
    const Vec3 start = hero.gameObject->Position();
    int tick = 0;
    for (auto _ : state) {
        // Back and forth, so the view scrolls every frame.
        if (tick++ % 40 == 0) hero.Destination = start + Vec3{(tick / 40) % 2 ? -1.5f : 1.5f, 0.3f, 0};
        g.p->Frame();
    }
}
BENCHMARK(BM_StageFrameWalking)->Unit(benchmark::kMillisecond);

void BM_StageChange(benchmark::State& state) {
    GameStage g(6);
    int next = 7;
    for (auto _ : state) {
        RunningStage::Director()->StartStage(next);
        g.p->Frame();
        next = next == 7 ? 6 : 7;
    }
}
BENCHMARK(BM_StageChange)->Unit(benchmark::kMillisecond);

void BM_StageArtLoad(benchmark::State& state) {
    GameStage g(6);
    std::set<std::string> names;
    for (Renderer* r : World::Current().Renderers())
        if (auto* s = dynamic_cast<SpriteRenderer*>(r); s && s->sprite && !s->sprite->name.empty())
            names.insert(s->sprite->name);
    size_t pictures = 0;
    for (auto _ : state) {
        Resources::ClearCache();
        std::set<const Image*> decoded;
        for (const std::string& n : names)
            if (auto s = Resources::LoadSprite(n); s && s->image && decoded.insert(s->image.get()).second)
                benchmark::DoNotOptimize(s->image->Raw().data());
        pictures = decoded.size();
    }
    state.counters["sprites"] = static_cast<double>(names.size());
    state.counters["pictures"] = static_cast<double>(pictures);
}
BENCHMARK(BM_StageArtLoad)->Unit(benchmark::kMillisecond);
}  // namespace
