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
int g_failRenameIn = 0;  // test hook: the rename of a batch this many renames from now fails
int g_failRenameError = 0;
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

constexpr std::string_view kJournal = ".save-batch";

std::string KeptPath(std::string_view name) {
    return g_dir + "/." + std::string(name) + ".keep";
}

void DropTemps(const std::vector<Batch::Pending>& pending) {
    for (const auto& p : pending) ::unlink(p.temp.c_str());
}

void DropKept(const std::vector<Batch::Pending>& pending, const std::vector<char>& kept) {
    for (size_t k = 0; k < pending.size() && k < kept.size(); ++k)
        if (kept[k]) ::unlink(KeptPath(pending[k].name).c_str());
}

// A second name for the file at `target`, when there is one: a hard link, or a synced copy where the
// file system has none. Something other than a file in the way (a folder) fails here, before any
// file of the save is replaced.
bool Keep(const std::string& target, const std::string& copy, bool& kept, std::string& why) {
    kept = false;
    errno = 0;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(target, ec);
    if (status.type() == fs::file_type::not_found) return true;
    if (!fs::is_regular_file(status)) {
        why = fs::is_directory(status) ? "a folder stands in its place" : "it is not a plain file";
        errno = EISDIR;
        return false;
    }
    ::unlink(copy.c_str());
    if (::link(target.c_str(), copy.c_str()) == 0) {
        kept = true;
        return true;
    }
    fs::copy_file(target, copy, fs::copy_options::overwrite_existing, ec);
    if (!ec) {
        int fd = ::open(copy.c_str(), O_RDONLY);
        if (fd >= 0 && ::fsync(fd) == 0) {
            ::close(fd);
            kept = true;
            return true;
        }
        if (fd >= 0) ::close(fd);
    }
    why = "its previous version could not be kept (" +
          (ec ? ec.message() : std::string(std::strerror(errno))) + ")";
    ::unlink(copy.c_str());
    return false;
}

void PutBack(const std::string& target, std::string_view name, bool kept) {
    if (kept) {
        if (std::rename(KeptPath(name).c_str(), target.c_str()) != 0)
            Log::Write("Files: cannot put back " + std::string(name) + ": " + std::strerror(errno));
    } else {
        ::unlink(target.c_str());
    }
}

bool WriteJournal(const std::string& text) {
    const std::string path = g_dir + "/" + std::string(kJournal);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const bool ok =
        WriteAll(fd, reinterpret_cast<const uint8_t*>(text.data()), text.size()) && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(path.c_str());
        errno = error;
    }
    return ok;
}

void RemoveJournal() {
    ::unlink((g_dir + "/" + std::string(kJournal)).c_str());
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
        RecoverBatch();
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

bool Present(std::string_view name) {
    if (!IsSafeName(name) || g_dir.empty()) return false;
    std::error_code ec;
    return fs::symlink_status(Full(name), ec).type() != fs::file_type::not_found && !ec;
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
        DropTemps(pending);
        if (!pending.empty())
            Log::Write(
                "Files: " + std::to_string(pending.size()) +
                " files of the same save were written but not put in place; the previous ones are kept");
        return false;
    }
    if (pending.empty()) return true;

    // Every file about to be replaced is kept under a second name first, and the list goes to a
    // journal: a rename that fails halfway puts the replaced files back here, and a process killed
    // halfway has them put back at the next start (RecoverBatch), so a save set is never half new.
    std::vector<char> kept(pending.size(), 0);
    for (size_t k = 0; k < pending.size(); ++k) {
        std::string why;
        bool keptOne = false;
        const bool ok = Keep(pending[k].target, KeptPath(pending[k].name), keptOne, why);
        kept[k] = keptOne;
        if (!ok) {
            Log::Write("Files: cannot replace " + pending[k].name + ": " + why +
                       "; none of the save's files was replaced");
            DropTemps(pending);
            DropKept(pending, kept);
            return Failed(errno != 0 ? errno : EIO);
        }
    }
    std::string journal;
    for (size_t k = 0; k < pending.size(); ++k)
        journal += (kept[k] ? "keep " : "new ") + pending[k].name + "\n";
    if (!WriteJournal(journal)) {
        const int error = errno;
        Log::Write(std::string("Files: cannot write the save's journal: ") + std::strerror(error) +
                   "; none of the save's files was replaced");
        DropTemps(pending);
        DropKept(pending, kept);
        return Failed(error);
    }
    SyncDir();

    for (size_t k = 0; k < pending.size(); ++k) {
        const Batch::Pending& p = pending[k];
        const bool injected = g_failRenameIn > 0 && --g_failRenameIn == 0;
        if (!injected && std::rename(p.temp.c_str(), p.target.c_str()) == 0) continue;
        const int error = injected ? g_failRenameError : errno;
        // Back to the previous set: the files already replaced from their kept copies, the new ones
        // removed.
        for (size_t r = 0; r < k; ++r) PutBack(pending[r].target, pending[r].name, kept[r]);
        std::vector<Batch::Pending> rest(pending.begin() + static_cast<long>(k), pending.end());
        DropTemps(rest);
        DropKept(pending, kept);
        RemoveJournal();
        SyncDir();
        Log::Write("Files: cannot replace " + p.name + ": " + std::strerror(error) + "; the " +
                   std::to_string(k) + " files of the save already replaced were put back");
        return Failed(error);
    }
    SyncDir();
    // The journal goes before the kept copies: while it stands, every copy it names is there.
    RemoveJournal();
    DropKept(pending, kept);
    return true;
}

void RecoverBatch() {
    if (g_dir.empty()) return;
    const std::string journal = g_dir + "/" + std::string(kJournal);
    std::FILE* f = std::fopen(journal.c_str(), "rb");
    if (f) {
        char line[512];
        int putBack = 0;
        while (std::fgets(line, sizeof line, f)) {
            std::string text(line);
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
            const bool keep = text.starts_with("keep ");
            if (!keep && !text.starts_with("new ")) continue;
            const std::string name = text.substr(keep ? 5 : 4);
            if (!IsSafeName(name)) continue;
            if (keep && !fs::exists(KeptPath(name))) continue;
            PutBack(Full(name), name, keep);
            ++putBack;
        }
        std::fclose(f);
        RemoveJournal();
        SyncDir();
        Log::Write("Files: a save was cut short; its " + std::to_string(putBack) +
                   " files are back as the previous save left them");
    }
    // Kept copies without a journal are from a save that completed.
    std::error_code ec;
    for (auto& e : fs::directory_iterator(g_dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() > 6 && name.front() == '.' && name.ends_with(".keep")) fs::remove(e.path(), ec);
    }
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
void FailRenameNumber(int n, int error) {
    g_failRenameIn = n;
    g_failRenameError = error;
}
void FailReadOf(const std::string& name, int error) {
    g_failReadName = name;
    g_failRead = error;
}
}  // namespace FilesTesting
