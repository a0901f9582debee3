#include "platform/ResourceFile.h"

#include <SDL.h>

#include <algorithm>

namespace {
ResourceFile::Source& TheSource() {
    static ResourceFile::Source s;
    return s;
}

// Reads up to `limit` bytes; the size SDL reports is not trusted (an asset's may be unknown).
std::optional<std::string> ReadUpTo(const std::string& file, size_t limit) {
    if (TheSource()) {
        auto bytes = TheSource()(file);
        if (bytes && bytes->size() > limit) bytes->resize(limit);
        return bytes;
    }
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return std::nullopt;
    SDL_ClearError();
    std::string out;
    const Sint64 size = SDL_RWsize(rw);
    if (size > 0) out.reserve(std::min(static_cast<size_t>(size), limit));
    char buf[16384];
    bool failed = false;
    while (out.size() < limit) {
        const size_t want = std::min(sizeof buf, limit - out.size());
        const size_t got = SDL_RWread(rw, buf, 1, want);
        if (got == 0) {
            // SDL2 gives 0 for both the end and an error; only an error sets the message.
            failed = SDL_GetError()[0] != '\0';
            break;
        }
        out.append(buf, got);
    }
    SDL_RWclose(rw);
    if (failed) return std::nullopt;
    return out;
}
}  // namespace

namespace ResourceFile {
std::optional<std::string> Read(const std::string& file) {
    return ReadUpTo(file, static_cast<size_t>(-1));
}

std::optional<std::string> ReadStart(const std::string& file, size_t count) {
    return ReadUpTo(file, count);
}

void SetSource(Source source) {
    TheSource() = std::move(source);
}

bool FromFiles() {
    return !TheSource();
}
}  // namespace ResourceFile
