/*
 * Turns PNG bytes into pixels and back, leaving compression and checksums to zlib. Reading walks
 * the chunks, joins the compressed data, inflates it in one go and undoes each row's filter with
 * the help of the row above; input it can't use gives an empty result. Writing runs the same steps
 * backwards and throws on failure. Pixels are copied as raw bytes both ways, so their order in
 * memory is their order in the file.
 */
#include "PngIo.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {
uint32_t Be32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}
// The length counts the data alone but the CRC also covers the four type letters, so start is
// taken after the length has been written.
void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    Put32(png, static_cast<uint32_t>(data.size()));
    const size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    Put32(png, static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}
// Picks whichever of a, b and c lies nearest a + b - c. Ties go to a, then b, an order the PNG
// format fixes. With 10, 20 and 12, p is 18, the distances are 8, 2 and 6, and b wins.
uint8_t Paeth(uint8_t a, uint8_t b, uint8_t c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}
}  // namespace

std::optional<Rgba8> ReadPng(const std::string& file) {
    std::ifstream f(file, std::ios::binary | std::ios::ate);
    if (!f) return std::nullopt;
    std::vector<uint8_t> b(static_cast<size_t>(f.tellg()));
    f.seekg(0);
    f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    // 33 bytes hold the 8-byte signature and a complete IHDR chunk (12 of framing, 13 of data).
    if (b.size() < 33 || std::memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8) != 0) return std::nullopt;
    uint32_t w = 0, h = 0;
    std::vector<uint8_t> z;
    for (size_t at = 8; at + 12 <= b.size();) {
        const uint32_t len = Be32(&b[at]);
        if (at + 12 + len > b.size()) return std::nullopt;
        const char* type = reinterpret_cast<const char*>(&b[at + 4]);
        if (!std::memcmp(type, "IHDR", 4)) {
            if (len < 13) return std::nullopt;
            w = Be32(&b[at + 8]), h = Be32(&b[at + 12]);
            // bit depth 8, colour type 6 (RGBA), no interlacing
            if (b[at + 16] != 8 || b[at + 17] != 6 || b[at + 20] != 0) return std::nullopt;
        }
        // A PNG may split its zlib stream between IDAT chunks at any byte, so the pieces are
        // joined before inflating.
        if (!std::memcmp(type, "IDAT", 4))
            z.insert(z.end(), b.begin() + static_cast<long>(at + 8),
                     b.begin() + static_cast<long>(at + 8 + len));
        at += 12 + len;
    }
    // The size is still zero when no IHDR turned up. Checking here bounds the buffers allocated
    // below.
    if (!w || !h || w > 16384 || h > 16384) return std::nullopt;
    const size_t stride = static_cast<size_t>(w) * 4;
    // Each row carries one extra byte in front, its filter type.
    std::vector<uint8_t> raw((stride + 1) * h);
    uLongf rawLen = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawLen, z.data(), static_cast<uLong>(z.size())) != Z_OK ||
        rawLen != raw.size())
        return std::nullopt;
    Rgba8 img;
    img.width = static_cast<int>(w), img.height = static_cast<int>(h);
    img.px.resize(static_cast<size_t>(w) * h);
    // Filters treat the row above the first as zeros. They work on decoded bytes, so a comes from
    // cur, not from the raw row.
    std::vector<uint8_t> prev(stride, 0), cur(stride);
    for (uint32_t y = 0; y < h; ++y) {
        const uint8_t* row = &raw[y * (stride + 1)];
        const uint8_t filter = row[0];
        for (size_t i = 0; i < stride; ++i) {
            const uint8_t x = row[1 + i], a = i >= 4 ? cur[i - 4] : 0, up = prev[i],
                          c = i >= 4 ? prev[i - 4] : 0;
            switch (filter) {
                case 0:
                    cur[i] = x;
                    break;
                case 1:
                    cur[i] = static_cast<uint8_t>(x + a);
                    break;
                case 2:
                    cur[i] = static_cast<uint8_t>(x + up);
                    break;
                case 3:
                    // The sum is formed as int and does not wrap at 255: 200 and 100 average to
                    // 150.
                    cur[i] = static_cast<uint8_t>(x + (a + up) / 2);
                    break;
                case 4:
                    cur[i] = static_cast<uint8_t>(x + Paeth(a, up, c));
                    break;
                default:
                    return std::nullopt;
            }
        }
        std::memcpy(&img.px[static_cast<size_t>(y) * w], cur.data(), stride);
        std::swap(prev, cur);
    }
    return img;
}

void WritePng(const std::string& file, const Rgba8& img) {
    const size_t stride = static_cast<size_t>(img.width) * 4;
    std::vector<uint8_t> raw((stride + 1) * static_cast<size_t>(img.height));
    for (int y = 0; y < img.height; ++y) {
        uint8_t* row = &raw[static_cast<size_t>(y) * (stride + 1)];
        row[0] = 0;
        std::memcpy(row + 1, &img.px[static_cast<size_t>(y) * img.width], stride);
    }
    // compressBound gives the worst case; compress2 then sets zlen to the real size, and the
    // buffer is cut to it before it becomes a chunk.
    uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> z(zlen);
    if (compress2(z.data(), &zlen, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
        throw std::runtime_error("zlib failed for " + file);
    z.resize(zlen);
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, static_cast<uint32_t>(img.width));
    Put32(ihdr, static_cast<uint32_t>(img.height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) throw std::runtime_error("cannot write " + file);
}
