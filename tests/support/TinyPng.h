/*
 * Builds a whole PNG in memory and writes it out in one go. Pixels become raw rows, the rows are
 * wrapped in a zlib stream, and that stream goes into an IDAT chunk between IHDR and IEND. Chunk
 * frames each part using the checksum and the big-endian helper.
 */
#pragma once
// Writes small RGBA PNG files for test fixtures (stored deflate blocks, no compression library).
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace TinyPng {
// Returns the running CRC without its final inversion, which Chunk applies. Subtracting the low
// bit from 0 gives a mask of all ones or all zeros, so the polynomial is mixed in only when that
// bit was set.
inline uint32_t Crc(const uint8_t* p, size_t n, uint32_t c = 0xFFFFFFFFu) {
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return c;
}
inline void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}
// The length counts the data alone, while the CRC covers type and data: an empty IEND has length 0
// and takes 12 bytes.
inline void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, Crc(body.data(), body.size()) ^ 0xFFFFFFFFu);
}
// rgba: width * height pixels, rows from the top, each 0xAABBGGRR (bytes r, g, b, a).
inline void Write(const std::string& path, int w, int h, const std::vector<uint32_t>& rgba) {
    std::vector<uint8_t> raw;
    for (int y = 0; y < h; ++y) {
        // Each row starts with filter type 0, meaning unfiltered; a 2 x 2 picture gives 2 * (1 +
        // 8) = 18 raw bytes.
        raw.push_back(0);
        for (int x = 0; x < w; ++x) {
            uint32_t p = rgba[static_cast<size_t>(y) * w + x];
            for (int k = 0; k < 4; ++k) raw.push_back(static_cast<uint8_t>(p >> (8 * k)));
        }
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t pos = 0;
    // A stored block holds at most 65535 bytes, and only the last is flagged 1: 70000 bytes become
    // 65535 and 4465. Testing at the end gives even an empty picture its final block.
    do {
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        z.push_back(pos + n == raw.size() ? 1 : 0);
        z.push_back(n & 255), z.push_back(n >> 8), z.push_back(~n & 255), z.push_back((~n >> 8) & 255);
        z.insert(z.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + n));
        pos += n;
    } while (pos < raw.size());
    uint32_t a = 1, b = 0;
    // Adler-32 over the uncompressed rows; b must add the a just updated, so the order matters.
    for (uint8_t c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
    Put32(z, (b << 16) | a);
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, static_cast<uint32_t>(w));
    Put32(ihdr, static_cast<uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}
}  // namespace TinyPng
