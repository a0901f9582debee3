#pragma once
// The tool's own file access (it runs outside the game, so it uses the filesystem directly).
#include <optional>
#include <string>

#include "platform/NrbfTypes.h"

namespace FileIo {

// Far above any save file; a guard against being pointed at something else.
constexpr long long MaxFileSize = 256 << 20;
// The reason Read gives for a file of that size, or "" when the size is one of a save file.
std::string SizeRefusal(long long size);
std::optional<Nrbf::Bytes> Read(const std::string& path, std::string* error);
// Temp file in the same folder, written, synced, renamed over `path`, folder synced: an
// interrupted write leaves the old file whole.
bool WriteAtomic(const std::string& path, const Nrbf::Bytes& bytes, std::string* error);

}  // namespace FileIo
