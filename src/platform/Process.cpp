#include "platform/Process.h"

#include <sys/resource.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <time.h>

#include <unistd.h>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace Process {
uint64_t ResidentBytes() {
    std::ifstream f("/proc/self/statm");
    uint64_t size = 0, resident = 0;
    if (!(f >> size >> resident)) return 0;
    return resident * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

uint64_t PeakResidentBytes() {
    rusage u{};
    if (getrusage(RUSAGE_SELF, &u) != 0) return 0;
    return static_cast<uint64_t>(u.ru_maxrss) * 1024;  // kilobytes on Linux
}

double CpuSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) return 0;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void TrimHeap() {
#if defined(__GLIBC__)
    // Freed pictures leave holes glibc keeps (its mmap threshold grows with the sizes it sees).
    malloc_trim(0);
#endif
}

void OneHeap() {
#if defined(__GLIBC__)
    // A thread that decodes a picture would otherwise get a heap of its own, and the pixels it
    // leaves there once they are a texture stay resident (megabytes for a full-screen picture).
    // Threads here are few and rarely allocate at once, so sharing costs nothing.
    mallopt(M_ARENA_MAX, 1);
#endif
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double SecondsSinceLaunch() {
    // Field 22 of /proc/self/stat is the start time in clock ticks after boot; uptime gives now.
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line)) return 0;
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && rest >> field; ++i)
        if (i == 22) {
            timespec boot{};
            clock_gettime(CLOCK_BOOTTIME, &boot);
            const double now = static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9;
            return now - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
        }
    return 0;
}
}  // namespace Process
