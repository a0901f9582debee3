/*
 * Gathers per-frame timings in memory and turns them into one small text report. Frame() appends a
 * sample per call and notes the CPU and wall clocks once, when the sample count reaches
 * kSettleFrames. Write() leaves out those first samples, so start-up work does not colour the
 * percentiles or the core count.
 */
#include "platform/FrameStats.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/Process.h"

namespace {
constexpr size_t kSettleFrames = 60;

// Nearest-rank percentile, with p from 0 to 1. The vector is taken by value because it is sorted
// here. With 10 values and p 0.5 the index is 4.5 + 0.5 = 5, the sixth smallest.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t at =
        std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[at];
}
}  // namespace

void FrameStats::FirstFrameShown() {
    // Later calls keep the first time.
    if (firstFrameEpoch_ > 0) return;
    firstFrameEpoch_ =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    firstFrameSinceLaunch_ = Process::SecondsSinceLaunch();
}

void FrameStats::Frame(double workSeconds, double intervalSeconds) {
    work_.push_back(workSeconds * 1000);
    // The first frame has no predecessor, so its interval is dropped and interval_ stays one
    // shorter than work_.
    if (work_.size() > 1) interval_.push_back(intervalSeconds * 1000);
    if (work_.size() == kSettleFrames)
        settledCpu_ = Process::CpuSeconds(), settledWall_ = Process::WallSeconds();
}

bool FrameStats::Write() const {
    // The min keeps the start within the vector: a run shorter than kSettleFrames gives an empty
    // range, reported as 0.
    const std::vector<double> settledWork(
        work_.begin() + static_cast<long>(std::min(work_.size(), kSettleFrames)), work_.end());
    const std::vector<double> settledInterval(
        interval_.begin() + static_cast<long>(std::min(interval_.size(), kSettleFrames)), interval_.end());
    const double wall = Process::WallSeconds() - settledWall_;
    // settledCpu_ stays -1 until the run has settled; 3 CPU seconds over 2 wall seconds give 1.5.
    const double cores = settledCpu_ >= 0 && wall > 0 ? (Process::CpuSeconds() - settledCpu_) / wall : 0;
    char buf[1024];
    std::snprintf(
        buf, sizeof buf,
        "frames %zu\nfirst_frame_epoch %.6f\nfirst_frame_since_launch %.3f\ncpu_cores %.4f\n"
        "peak_rss_mb %.1f\nrss_mb %.1f\nwork_p50_ms %.2f\nwork_p99_ms %.2f\nwork_max_ms %.2f\n"
        "interval_p50_ms %.2f\ninterval_p99_ms %.2f\ninterval_max_ms %.2f\n",
        work_.size(), firstFrameEpoch_, firstFrameSinceLaunch_, cores,
        static_cast<double>(Process::PeakResidentBytes()) / 1048576.0,
        static_cast<double>(Process::ResidentBytes()) / 1048576.0, Percentile(settledWork, 0.5),
        Percentile(settledWork, 0.99),
        settledWork.empty() ? 0 : *std::max_element(settledWork.begin(), settledWork.end()),
        Percentile(settledInterval, 0.5), Percentile(settledInterval, 0.99),
        settledInterval.empty() ? 0 : *std::max_element(settledInterval.begin(), settledInterval.end()));
    // Beside the target and renamed over it, so a reader never sees half a file.
    const std::string temp = path_ + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "w");
    if (!f) return false;
    bool ok = std::fputs(buf, f) >= 0;
    // fclose flushes the buffer and can fail where fputs did not; it stands first so the file is
    // closed either way.
    ok = std::fclose(f) == 0 && ok;
    return ok && std::rename(temp.c_str(), path_.c_str()) == 0;
}
