#pragma once
// Frame time. The game runs at a fixed 30 frames per second and counts its durations in frames.

namespace Time {
constexpr int kFramesPerSecond = 30;
int FrameCount();
// Seconds the last frame took: 1/30 in the headless backend, measured (and capped) in a window.
float DeltaTime();
void Advance(float dt);  // called by the frame loop
void Reset();
}  // namespace Time
