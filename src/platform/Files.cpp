#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/FilesTesting.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace {
std::string g_dir;
long g_failAfter = -1;  // test hook: the next atomic write stops after this many bytes
int g_failWrites = 0;   // test hook: every write fails with this errno
int g_failWriteIn = 0;  // test hook: the write this many writes from now fails with g_failWriteError
int g_failWriteError = 0;
int g_failedWrites = 0;
int g_lastWriteError = 0;
std::string g_failReadName;
int g_failRead = 0;  // test hook: reading g_failReadName fails with this errno

std::string Full(std::string_view name) {
    return g_dir + "/" + std::string(name);
}

// Writes held back until the batch they belong to is complete (BeginBatch, CommitBatch).
struct Batch {
    struct Pending {
        std::string temp, target, name;
    };
    bool open = false;
    int failedBefore = 0;
    std::vector<Pending> pending;
};
Batch g_batch;

bool Failed(int error);

bool Replace(const std::string& temp, const std::string& target, std::string_view name) {
    if (std::rename(temp.c_str(), target.c_str()) == 0) return true;
    const int error = errno;
    Log::Write("Files: cannot replace " + std::string(name) + ": " + std::strerror(error));
    ::unlink(temp.c_str());
    return Failed(error);
}

// Makes the renames themselves durable.
void SyncDir() {
    int dfd = ::open(g_dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

bool Failed(int error) {
    ++g_failedWrites;
    g_lastWriteError = error;
    return false;
}

bool WriteAll(int fd, const uint8_t* data, size_t len) {
    size_t done = 0;
    while (done < len) {
        ssize_t n = ::write(fd, data + done, len - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

namespace Files {
const std::string& DataDir() {
    return g_dir;
}

void SetDataDir(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    g_dir = std::move(dir);
    Log::Reopen();
    if (!g_dir.empty()) {
        std::error_code ec;
        fs::create_directories(g_dir, ec);
    }
}

bool IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 200 || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

bool Exists(std::string_view name) {
    if (!IsSafeName(name) || g_dir.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(Full(name), ec);
}

bool WriteAtomic(std::string_view name, const Bytes& data) {
    if (!IsSafeName(name) || g_dir.empty()) {
        Log::Write("Files: refused to write \"" + std::string(name) + "\"");
        return Failed(EINVAL);
    }
    const std::string target = Full(name);
    const std::string temp = g_dir + "/." + std::string(name) + ".tmp";
    const int injectedError = g_failWrites != 0                             ? g_failWrites
                              : (g_failWriteIn > 0 && --g_failWriteIn == 0) ? g_failWriteError
                                                                            : 0;
    if (injectedError != 0) {
        Log::Write("Files: cannot create " + temp + ": " + std::strerror(injectedError));
        return Failed(injectedError);
    }
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        const int error = errno;
        Log::Write("Files: cannot create " + temp + ": " + std::strerror(error));
        return Failed(error);
    }
    size_t len = data.size();
    bool injected = g_failAfter >= 0;
    if (injected) len = std::min(len, static_cast<size_t>(g_failAfter)), g_failAfter = -1;
    errno = 0;
    bool ok = WriteAll(fd, data.data(), len) && !injected && ::fsync(fd) == 0;
    int error = injected ? ENOSPC : errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        if (error == 0) error = errno;
        Log::Write("Files: writing " + std::string(name) + " failed (" + std::strerror(error) +
                   "); the previous file is kept");
        ::unlink(temp.c_str());
        return Failed(error);
    }
    if (g_batch.open) {
        // Replaced only when the whole batch is written.
        g_batch.pending.push_back({temp, target, std::string(name)});
        return true;
    }
    if (!Replace(temp, target, name)) return false;
    SyncDir();
    return true;
}

void BeginBatch() {
    g_batch.open = true;
    g_batch.failedBefore = g_failedWrites;
}

bool CommitBatch() {
    g_batch.open = false;
    std::vector<Batch::Pending> pending = std::move(g_batch.pending);
    g_batch.pending.clear();
    if (g_failedWrites != g_batch.failedBefore) {
        for (const auto& p : pending) ::unlink(p.temp.c_str());
        if (!pending.empty())
            Log::Write(
                "Files: " + std::to_string(pending.size()) +
                " files of the same save were written but not put in place; the previous ones are kept");
        return false;
    }
    bool ok = true;
    for (const auto& p : pending) ok = Replace(p.temp, p.target, p.name) && ok;
    SyncDir();
    return ok;
}

std::optional<Bytes> Read(std::string_view name) {
    ReadResult r = ReadFile(name);
    if (r.status != ReadResult::Status::Read) return std::nullopt;
    return std::move(r.bytes);
}

int FailedWrites() {
    return g_failedWrites;
}
int LastWriteError() {
    return g_lastWriteError;
}

ReadResult ReadFile(std::string_view name, uint64_t maxBytes) {
    ReadResult out;
    if (!IsSafeName(name) || g_dir.empty()) return out;
    const std::string path = Full(name);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (status.type() == fs::file_type::not_found) return out;
    out.status = ReadResult::Status::Unreadable;
    if (ec) {
        out.error = ec.message();
        return out;
    }
    if (fs::is_directory(status)) {
        out.error = "a folder stands in its place";
        return out;
    }
    if (!fs::is_regular_file(status)) {
        out.error = "it is not a plain file";
        return out;
    }
    if (g_failRead != 0 && name == g_failReadName) {
        out.error = std::strerror(g_failRead);
        return out;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        out.error = std::strerror(errno);
        return out;
    }
    uint8_t buf[65536];
    size_t n;
    // Counted while reading, not from the size beforehand: a file may grow while it is read.
    while (out.bytes.size() <= maxBytes && (n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.bytes.insert(out.bytes.end(), buf, buf + n);
    const bool bad = std::ferror(f) != 0;
    std::fclose(f);
    if (out.bytes.size() > maxBytes) {
        out.error = "more than " + std::to_string(maxBytes) + " bytes";
        out.bytes.clear();
        return out;
    }
    if (bad) {
        out.error = "input error while reading";
        out.bytes.clear();
        return out;
    }
    out.status = ReadResult::Status::Read;
    return out;
}

bool SetAside(std::string_view name) {
    if (!IsSafeName(name) || g_dir.empty()) return false;
    const std::string aside = std::string(name) + ".corrupt";
    std::error_code ec;
    fs::remove_all(Full(aside), ec);
    fs::rename(Full(name), Full(aside), ec);
    if (ec) {
        Log::Write("Files: cannot keep " + std::string(name) + " aside as " + aside + ": " + ec.message());
        return false;
    }
    return true;
}

bool Delete(std::string_view name) {
    if (!IsSafeName(name) || g_dir.empty()) return false;
    std::error_code ec;
    return fs::remove(Full(name), ec);
}

std::vector<std::string> List() {
    std::vector<std::string> out;
    std::error_code ec;
    if (g_dir.empty()) return out;
    for (auto& e : fs::directory_iterator(g_dir, ec))
        if (e.is_regular_file()) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace Files

namespace FilesTesting {
void FailNextWriteAfter(long bytes) {
    g_failAfter = bytes;
}
void FailWrites(int error) {
    g_failWrites = error;
}
void FailWriteNumber(int n, int error) {
    g_failWriteIn = n;
    g_failWriteError = error;
}
void FailReadOf(const std::string& name, int error) {
    g_failReadName = name;
    g_failRead = error;
}
}  // namespace FilesTesting
