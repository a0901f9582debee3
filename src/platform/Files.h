#pragma once
// The per-application data directory. Names are plain file names inside it ("0Player.dat");
// a name that would leave the directory is refused.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Files {
using Bytes = std::vector<uint8_t>;

const std::string& DataDir();
// Chosen once at start-up (the platform default or --data-dir); created when missing.
void SetDataDir(std::string dir);
// True when the name is a plain file name the data directory may hold.
bool IsSafeName(std::string_view name);
bool Exists(std::string_view name);
// True when anything stands under the name: a file, a folder, a link, a pipe.
bool Present(std::string_view name);
// Writes through a temp file in the same folder, synced and renamed over the old one: a crash
// or a failed write leaves the previous file whole. Returns false (and logs) on failure.
bool WriteAtomic(std::string_view name, const Bytes& data);
// A batch of atomic writes that replace their files together: between BeginBatch and CommitBatch
// each write goes to its temp file (synced) and nothing is replaced yet; CommitBatch then renames them
// all over the old files, or, when any write of the batch failed, removes the temp files and
// replaces none, so the previous set of files stays whole. Returns false in that case.
// CommitBatch keeps the files it replaces under a second name and lists them in a journal until all
// are in place: a rename that fails puts the ones already replaced back, and a process killed halfway
// has them put back by RecoverBatch, which SetDataDir runs.
void BeginBatch();
bool CommitBatch();
void RecoverBatch();
// How many atomic writes have failed since the start, and the system's reason for the last one
// (ENOSPC, EROFS, ...): a caller that made several writes compares the count before and after.
int FailedWrites();
int LastWriteError();
std::optional<Bytes> Read(std::string_view name);

// What stands under a name: nothing, a file read whole, or something that cannot be read as a file
// (a folder in its place, no permission, an input error, more than maxBytes), with the reason.
struct ReadResult {
    enum class Status { Missing, Read, Unreadable };
    Status status = Status::Missing;
    Bytes bytes;
    std::string error;
};
ReadResult ReadFile(std::string_view name, uint64_t maxBytes = UINT64_MAX);
// Moves whatever stands under a damaged name aside to name + ".corrupt" (replacing an older one), so
// that savetool can still look at it and the next save finds the name free. False when it could not
// be moved; the reason is logged either way.
bool SetAside(std::string_view name);
bool Delete(std::string_view name);
// Every file name of the data directory, sorted.
std::vector<std::string> List();
}  // namespace Files
