#pragma once
// The figures of a measuring run (--stats FILE): time from launch to the first drawn frame, the
// time each frame's work took and the interval between frames, CPU cores used and peak resident
// memory once the run has settled (after its first two seconds).
#include <string>
#include <vector>

class FrameStats {
public:
    explicit FrameStats(std::string path) : path_(std::move(path)) {}
    void FirstFrameShown();
    // One frame: its work (input, logic, drawing) and the interval since the previous frame began.
    void Frame(double workSeconds, double intervalSeconds);
    // Writes the file; true when it was written.
    bool Write() const;

private:
    std::string path_;
    double firstFrameEpoch_ = 0, firstFrameSinceLaunch_ = 0;
    std::vector<double> work_, interval_;
    double settledCpu_ = -1, settledWall_ = 0;
};
