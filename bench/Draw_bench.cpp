// A frame drawing 2,000 sprites at 1280 x 720 in the headless backend (SDL's software renderer),
// the budget being one 33 ms frame. The sprites are floor-tile sized (128 x 96) and all on screen,
// which is more than a stage ever shows at once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "support/TestPlatform.h"

namespace {
std::shared_ptr<SpriteAsset> Tile(Color c) {
    auto img = std::make_shared<Image>(128, 96);
    // A diamond with transparent corners, as the floor tiles are.
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 128; ++x)
            if (std::abs(x - 64) / 64.f + std::abs(y - 48) / 48.f <= 1) img->SetPixel(x, y, c);
    return SpriteAsset::Create(img);
}

void BM_Frame2000Sprites(benchmark::State& state) {
    TestPlatform p;
    std::shared_ptr<SpriteAsset> tiles[3] = {Tile({0.8f, 0.7f, 0.5f, 1}), Tile({0.5f, 0.6f, 0.4f, 1}),
                                             Tile({0.3f, 0.3f, 0.35f, 0.8f})};
    Rng rng(5);
    for (int i = 0; i < 2000; ++i) {
        GameObject* o = World::Current().Create("s");
        o->localPosition = {rng.Range(-6.f, 6.f), rng.Range(-3.4f, 3.4f), 0};
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->sprite = tiles[i % 3];
        sr->sortingLayer = i % 2 ? "Floors" : "Sprites";
        sr->sortingOrder = rng.Range(0, 30);
    }
    for (auto _ : state) p->Frame();
    state.counters["sprites"] = 2000;
}
BENCHMARK(BM_Frame2000Sprites)->Unit(benchmark::kMillisecond);

// The same 2,000 floor tiles laid out as a 36 x 36 stage board with the camera on one cell, as in
// play: the pieces outside the view are skipped before drawing.
void BM_Frame2000SpritesOnABoard(benchmark::State& state) {
    TestPlatform p;
    auto tile = Tile({0.8f, 0.7f, 0.5f, 1});
    GameObject* board = World::Current().Create("Board");
    int n = 0;
    for (int i = 0; i < 45 && n < 2000; ++i)
        for (int j = 0; j < 45 && n < 2000; ++j, ++n) {
            GameObject* o = World::Current().Create("Sol", board);
            o->localPosition = {0.64f * (i + j), 0.48f * (i - j), 0};
            auto* sr = o->AddComponent<SpriteRenderer>();
            sr->sprite = tile;
            sr->sortingLayer = "Floors";
        }
    board->localPosition = {-0.64f * 40, 0, 0};
    for (auto _ : state) p->Frame();
    state.counters["sprites"] = n;
}
BENCHMARK(BM_Frame2000SpritesOnABoard)->Unit(benchmark::kMillisecond);

// From launch to the first drawn title frame, as a player waits for it.
void BM_StartToFirstFrame(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "stonecrawl-bench-start";
    std::string cmd = std::string(STONECRAWL_BIN_DIR) + "/stonecrawl --headless --frames 1 --data-dir " +
                      dir.string() + " > /dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("stonecrawl failed");
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace

namespace {
// The same 2,000 sprites, every one moved by a pixel each frame: nothing can be kept from the frame
// before, so this is the cost of drawing them all.
void BM_Frame2000SpritesMoving(benchmark::State& state) {
    TestPlatform p;
    std::shared_ptr<SpriteAsset> tiles[3] = {Tile({0.8f, 0.7f, 0.5f, 1}), Tile({0.5f, 0.6f, 0.4f, 1}),
                                             Tile({0.3f, 0.3f, 0.35f, 0.8f})};
    Rng rng(5);
    std::vector<GameObject*> objs;
    for (int i = 0; i < 2000; ++i) {
        GameObject* o = World::Current().Create("s");
        o->localPosition = {rng.Range(-6.f, 6.f), rng.Range(-3.4f, 3.4f), 0};
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->sprite = tiles[i % 3];
        sr->sortingLayer = i % 2 ? "Floors" : "Sprites";
        sr->sortingOrder = rng.Range(0, 30);
        objs.push_back(o);
    }
    int tick = 0;
    for (auto _ : state) {
        const float step = (tick++ % 2 ? -0.01f : 0.01f);
        for (GameObject* o : objs) o->localPosition.x += step;
        p->Frame();
    }
    state.counters["sprites"] = 2000;
}
BENCHMARK(BM_Frame2000SpritesMoving)->Unit(benchmark::kMillisecond);
}  // namespace
