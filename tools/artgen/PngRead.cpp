/*
 * Walks a PNG's chunks, joins the compressed image data, inflates it in one go and turns the rows
 * into float colours, then adds the sidecar's values. An unusable picture gives nullopt, while an
 * absent or unmatched sidecar leaves the default meta.
 */
#include "PngRead.h"

#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace {
uint32_t Be32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}
}  // namespace

std::optional<LoadedSprite> ReadSprite(const std::string& path) {
    std::ifstream f(path + ".png", std::ios::binary | std::ios::ate);
    if (!f) return std::nullopt;
    std::vector<uint8_t> b(static_cast<size_t>(f.tellg()));
    f.seekg(0);
    f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    // The signature (8 bytes) and a whole IHDR chunk (25) make 33.
    if (b.size() < 33) return std::nullopt;
    uint32_t w = 0, h = 0;
    std::vector<uint8_t> z;
    // A chunk has 12 bytes besides its data (length, type, CRC), so a 100-byte IDAT moves on by
    // 112.
    for (size_t at = 8; at + 12 <= b.size();) {
        uint32_t len = Be32(&b[at]);
        std::string type(reinterpret_cast<const char*>(&b[at + 4]), 4);
        if (at + 12 + len > b.size()) return std::nullopt;
        if (type == "IHDR") w = Be32(&b[at + 8]), h = Be32(&b[at + 12]);
        if (type == "IDAT")
            z.insert(z.end(), b.begin() + static_cast<long>(at + 8),
                     b.begin() + static_cast<long>(at + 8 + len));
        at += 12 + len;
    }
    if (!w || !h || w > 8192 || h > 8192) return std::nullopt;
    // A row is one filter byte plus four bytes a pixel: 10 x 2 pixels must inflate to exactly 82
    // bytes.
    std::vector<uint8_t> raw((static_cast<size_t>(w) * 4 + 1) * h);
    uLongf rawLen = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawLen, z.data(), static_cast<uLong>(z.size())) != Z_OK ||
        rawLen != raw.size())
        return std::nullopt;
    LoadedSprite s;
    s.canvas = Canvas(static_cast<int>(w), static_cast<int>(h));
    for (uint32_t y = 0; y < h; ++y) {
        const uint8_t* row = &raw[y * (w * 4 + 1)];
        if (row[0] != 0) return std::nullopt;
        for (uint32_t x = 0; x < w; ++x) {
            const uint8_t* p = row + 1 + x * 4;
            s.canvas.Set(static_cast<int>(x), static_cast<int>(y),
                         {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f});
        }
    }
    std::ifstream m(path + ".sprite.json");
    if (m) {
        std::string t;
        std::getline(m, t);
        float px = 0.5f, py = 0.5f, ppu = 100;
        int fw = 0, fh = 0;
        // Read into locals first, so a partial match can't leave mixed values in the meta.
        if (std::sscanf(t.c_str(), "{\"pivot\": [%f, %f], \"ppu\": %f, \"frame\": [%d, %d]}", &px, &py, &ppu,
                        &fw, &fh) == 5) {
            s.meta.pivotX = px, s.meta.pivotY = py, s.meta.ppu = ppu, s.meta.frameW = fw, s.meta.frameH = fh;
        }
    }
    return s;
}
