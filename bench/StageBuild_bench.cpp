// Building a stage happens inside one frame at every stage change: a dungeon stage (nine layout
// pieces, 36 x 36 cells) should build in under 3 ms and a camp (one 44 x 37 picture, roads and
// buildings) in under 5 ms. Every decor piece gets a stand-in picture so that all walls are really
// created whatever art exists; enemies and chests come from their templates as in the game.
#include <benchmark/benchmark.h>

#include "game/StageTestSupport.h"
#include "platform/Random.h"

namespace {
void BuildLoop(benchmark::State& state, int stageNumber) {
    stagetest::DirectorFixture f(3);
    Board::SeedShuffle(3);
    size_t pieces = 0;
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        f.stage->DeleteStage();
        Random::Seed(seed++);  // a different draw of pattern and pieces each time
        state.ResumeTiming();
        f.Build(stageNumber);
        pieces = f.stage->board->Elements.size() + f.stage->board->ColumnList.size();
    }
    state.counters["pieces"] = static_cast<double>(pieces);
}

void BM_InitStageDungeon(benchmark::State& state) {
    BuildLoop(state, 12);
}
void BM_InitStageCamp(benchmark::State& state) {
    BuildLoop(state, 5);
}

// Removing a built stage, which every transition does in the same frame as the next build.
void BM_DeleteStageDungeon(benchmark::State& state) {
    stagetest::DirectorFixture f(3);
    for (auto _ : state) {
        state.PauseTiming();
        f.Build(12);
        state.ResumeTiming();
        f.stage->DeleteStage();
    }
}
}  // namespace

BENCHMARK(BM_InitStageDungeon)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InitStageCamp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteStageDungeon)->Unit(benchmark::kMillisecond);
