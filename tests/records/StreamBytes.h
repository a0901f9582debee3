#pragma once
// Hand-made streams and byte surgery on golden ones, for the malformed-input tests.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/NrbfTypes.h"

class StreamBytes {
public:
    StreamBytes& U8(uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    StreamBytes& I32(int32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    StreamBytes& Header(int32_t root = 1) { return U8(0).I32(root).I32(-1).I32(1).I32(0); }
    StreamBytes& End() { return U8(11); }
    // ArraySingleObject with `length` elements (the elements follow).
    StreamBytes& ObjectArray(int32_t id, int32_t length) { return U8(16).I32(id).I32(length); }
    Nrbf::Bytes bytes;
};

// Offset of the first occurrence of `text` in the stream.
inline size_t Find(const Nrbf::Bytes& bytes, std::string_view text) {
    auto it = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
    return static_cast<size_t>(it - bytes.begin());
}

inline void PutI32(Nrbf::Bytes& bytes, size_t at, int32_t v) {
    for (size_t i = 0; i < 4; ++i)
        bytes.at(at + i) = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}
