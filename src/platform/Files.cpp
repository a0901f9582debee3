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

std::string Full(std::string_view name) {
    return g_dir + "/" + std::string(name);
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
        return false;
    }
    const std::string target = Full(name);
    const std::string temp = g_dir + "/." + std::string(name) + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        Log::Write("Files: cannot create " + temp + ": " + std::strerror(errno));
        return false;
    }
    size_t len = data.size();
    bool injected = g_failAfter >= 0;
    if (injected) len = std::min(len, static_cast<size_t>(g_failAfter)), g_failAfter = -1;
    bool ok = WriteAll(fd, data.data(), len) && !injected && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        Log::Write("Files: writing " + std::string(name) + " failed; the previous file is kept");
        ::unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        Log::Write("Files: cannot replace " + std::string(name) + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(g_dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<Bytes> Read(std::string_view name) {
    if (!IsSafeName(name) || g_dir.empty()) return std::nullopt;
    std::FILE* f = std::fopen(Full(name).c_str(), "rb");
    if (!f) return std::nullopt;
    Bytes out;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    bool bad = std::ferror(f) != 0;
    std::fclose(f);
    if (bad) return std::nullopt;
    return out;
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
}  // namespace FilesTesting
