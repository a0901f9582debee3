// Reading and writing the largest stage file, which the game does at every stage change: a full
// 36 x 36 stage with about a thousand pieces (63 kB). Budget: 0.3 ms each.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "support/ReadAll.h"
#include "world/StageDatas.h"

namespace {

Nrbf::Bytes BigStage() {
    std::ifstream in(std::string(STONECRAWL_SHARED_DIR) + "/nrbf-vectors/2_Stage_12_big.dat",
                     std::ios::binary);
    const std::string text = ReadAll(in);
    return Nrbf::Bytes(text.begin(), text.end());
}

void BM_ReadBigStage(benchmark::State& state) {
    Nrbf::Bytes bytes = BigStage();
    for (auto _ : state) {
        std::string error;
        std::optional<StageDatas> stage = StageDatas::Read(bytes, &error);
        if (!stage) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(stage);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadBigStage)->Unit(benchmark::kMicrosecond);

void BM_WriteBigStage(benchmark::State& state) {
    std::string error;
    std::optional<StageDatas> stage = StageDatas::Read(BigStage(), &error);
    if (!stage) {
        state.SkipWithError(error.c_str());
        return;
    }
    size_t written = 0;
    for (auto _ : state) {
        Nrbf::Bytes bytes = stage->Write();
        written = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * written));
}
BENCHMARK(BM_WriteBigStage)->Unit(benchmark::kMicrosecond);

}  // namespace
