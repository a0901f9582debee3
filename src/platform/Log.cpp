/*
 * Sends each line to a file that is opened lazily and to SDL. The sink remembers which directory
 * its file was opened for, so a changed directory or Reopen() makes the next Write() open it
 * again. One mutex guards all of this state.
 */
#include "platform/Log.h"

#include <SDL_log.h>

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

#include "platform/Files.h"

namespace {
struct Sink {
    std::FILE* file = nullptr;
    std::string openedFor;
    std::set<std::string, std::less<>> seen;
    std::mutex lock;  // SDL may log from its own threads; ours stays on the main thread
};
Sink& S() {
    static Sink s;
    return s;
}
constexpr long kMaxLogBytes = 1 << 20;
}  // namespace

namespace Log {
void Write(std::string_view line) {
    Sink& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    const std::string& dir = Files::DataDir();
    if (!dir.empty() && s.openedFor != dir) {
        if (s.file) std::fclose(s.file);
        std::string path = dir + "/debug.log";
        // A log that has grown past its budget starts over rather than filling a phone.
        std::FILE* probe = std::fopen(path.c_str(), "rb");
        long size = 0;
        if (probe) {
            std::fseek(probe, 0, SEEK_END);
            size = std::ftell(probe);
            std::fclose(probe);
        }
        // The size is checked only on opening, so a long run can exceed the limit.
        s.file = std::fopen(path.c_str(), size > kMaxLogBytes ? "wb" : "ab");
        // Set even when fopen failed, so the open is not retried for every line.
        s.openedFor = dir;
    }
    std::string text(line);
    if (s.file) {
        std::fwrite(text.data(), 1, text.size(), s.file);
        std::fputc('\n', s.file);
        // Flushed per line so that a crash does not lose it.
        std::fflush(s.file);
    }
    SDL_Log("%s", text.c_str());
}

void Reopen() {
    Sink& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.openedFor.clear();
}

void Once(std::string_view line) {
    {
        Sink& s = S();
        std::lock_guard<std::mutex> guard(s.lock);
        // The lock ends with this block because Write() takes the same non-recursive mutex.
        if (!s.seen.emplace(line).second) return;
    }
    Write(line);
}
}  // namespace Log
