#pragma once
// The tool's own file access (it runs outside the game, so it uses the filesystem directly).
#include <optional>
#include <string>

#include "platform/NrbfTypes.h"

namespace FileIo {

std::optional<Nrbf::Bytes> Read(const std::string& path, std::string* error);
// Temp file in the same folder, written, synced, renamed over `path`, folder synced: an
// interrupted write leaves the old file whole.
bool WriteAtomic(const std::string& path, const Nrbf::Bytes& bytes, std::string* error);

}  // namespace FileIo
