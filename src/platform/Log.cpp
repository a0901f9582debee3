#include "platform/Log.h"

#include <SDL_log.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

// The log is opened only as a plain file (or created): a pipe or a device put in its place would
// block the start on opening or on every line. The checks are made on the opened descriptor, so
// nothing can be swapped in between.
std::FILE* OpenLog(const std::string& path) {
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        // A pipe nobody reads (ENXIO), a symbolic link (ELOOP), a folder, no permission.
        SDL_Log("Log: cannot open %s (%s); logging to the system log only", path.c_str(),
                std::strerror(errno));
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        SDL_Log("Log: %s is not a plain file; logging to the system log only", path.c_str());
        return nullptr;
    }
    // A log that has grown past its budget starts over rather than filling a phone.
    if (st.st_size > kMaxLogBytes && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, "a");
    if (!f) ::close(fd);
    return f;
}
}  // namespace

namespace Log {
void Write(std::string_view line) {
    Sink& s = S();
    std::lock_guard<std::mutex> guard(s.lock);
    const std::string& dir = Files::DataDir();
    if (!dir.empty() && s.openedFor != dir) {
        if (s.file) std::fclose(s.file);
        s.file = OpenLog(dir + "/debug.log");
        s.openedFor = dir;
    }
    std::string text(line);
    if (s.file) {
        std::fwrite(text.data(), 1, text.size(), s.file);
        std::fputc('\n', s.file);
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
