#pragma once
// The one way the game reads its resource files: through SDL_RWFromFile, which on Android reads the
// package's assets and elsewhere the file system. Save files are not resources (platform/Files).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace ResourceFile {
// The whole file; nothing when it cannot be opened or read to its end.
std::optional<std::string> Read(const std::string& file);
// The first `count` bytes (fewer when the file is shorter).
std::optional<std::string> ReadStart(const std::string& file, size_t count);

// Where the bytes come from instead (tests: a zip read the way a package is); empty: SDL_RWFromFile.
using Source = std::function<std::optional<std::string>(const std::string& file)>;
void SetSource(Source source);
// Whether the files themselves are read (no Source stands in), so one may be opened as a stream.
bool FromFiles();
}  // namespace ResourceFile
