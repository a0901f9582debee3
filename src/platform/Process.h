#pragma once
// What the process costs, for the measuring runs and the soak: resident memory and CPU time.
#include <cstdint>

namespace Process {
// Resident memory now and at its peak, in bytes (0 where the system does not say).
uint64_t ResidentBytes();
uint64_t PeakResidentBytes();
// CPU time of every thread of the process so far, in seconds.
double CpuSeconds();
// Hands memory the allocator holds free back to the system (where the allocator can).
void TrimHeap();
// One heap for every thread (where the allocator keeps one per thread): call before threads start.
void OneHeap();
// Wall-clock seconds since an arbitrary fixed point (monotonic).
double WallSeconds();
// Seconds from the process's start to now, as the system counts it (0 where unknown).
double SecondsSinceLaunch();
}  // namespace Process
