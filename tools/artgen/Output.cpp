/*
 * Encodes canvases as PNG and samples as WAV, and keeps the list of painters that fill them. Both
 * encoders build the whole file in memory, pass it to WriteFile, and raise the written count only
 * once that returns; a failure throws first. Text shares WriteFile but is not counted, so a
 * picture with its sidecar counts once. The painter list fills during static initialisation,
 * through the registration objects.
 */
#include "Output.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
// Highest byte first, as PNG requires; the WAV code below needs the opposite order and has its own
// helpers.
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}
// The length counts the data alone, but the checksum covers type and data, so those two are joined
// first. Empty data is valid, as for IEND.
void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    Put32(png, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    Put32(png, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}
// Clamping comes first because a value above 1 would wrap around in the byte; 0.5 rounds to 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

void WriteFile(const fs::path& p, const std::vector<uint8_t>& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open is caught here too, because writing to a failed stream leaves it failed.
    if (!f) throw std::runtime_error("cannot write " + p.string());
}
}  // namespace

void Output::Png(const std::string& path, const Canvas& c, const SpriteMeta& meta) {
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(c.Width()) * c.Height() * 4 + c.Height());
    for (int y = 0; y < c.Height(); ++y) {
        // Each PNG row starts with a filter byte, 0 meaning unfiltered; the reserve above counts
        // one per row.
        raw.push_back(0);
        for (int x = 0; x < c.Width(); ++x) {
            Rgba p = c.Get(x, y);
            raw.push_back(ToByte(p.r));
            raw.push_back(ToByte(p.g));
            raw.push_back(ToByte(p.b));
            raw.push_back(ToByte(p.a));
        }
    }
    // zlen goes in as the buffer's capacity and comes back as the compressed size, so z must be
    // trimmed to it before becoming the IDAT chunk.
    uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> z(zlen);
    if (compress2(z.data(), &zlen, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
        throw std::runtime_error("zlib failed for " + path);
    z.resize(zlen);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, static_cast<uint32_t>(c.Width()));
    Put32(ihdr, static_cast<uint32_t>(c.Height()));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    WriteFile(fs::path(out_) / (path + ".png"), png);
    ++written_;

    bool plain = meta.pivotX == 0.5f && meta.pivotY == 0.5f && meta.frameW == 0 && meta.ppu == 100;
    fs::path side = fs::path(out_) / (path + ".sprite.json");
    if (plain) {
        // A sidecar left by an earlier run would still override the defaults, so it is deleted; a
        // missing one is no error.
        fs::remove(side);
        return;
    }
    char buf[200];
    std::snprintf(buf, sizeof buf, "{\"pivot\": [%g, %g], \"ppu\": %g, \"frame\": [%d, %d]}\n", meta.pivotX,
                  meta.pivotY, meta.ppu, meta.frameW, meta.frameH);
    Text(path + ".sprite.json", buf);
}

void Output::Wav(const std::string& path, const std::vector<float>& samples, int rate) {
    std::vector<uint8_t> w;
    auto put16 = [&](uint16_t v) { w.push_back(v & 255), w.push_back(v >> 8); };
    auto put32 = [&](uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
    auto dataLen = static_cast<uint32_t>(samples.size() * 2);
    w.insert(w.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 36 of remaining header plus the samples. One
    // second at 22050 Hz gives 44100 + 36 = 44136.
    put32(36 + dataLen);
    w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(16);
    put16(1);
    put16(1);
    put32(static_cast<uint32_t>(rate));
    put32(static_cast<uint32_t>(rate * 2));
    put16(2);
    put16(16);
    w.insert(w.end(), {'d', 'a', 't', 'a'});
    put32(dataLen);
    for (float s : samples) {
        // Scaling by 32767 keeps both ends in range: 1 becomes 32767 and -1 becomes -32767.
        auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767));
        put16(static_cast<uint16_t>(v));
    }
    WriteFile(fs::path(out_) / (path + ".wav"), w);
    ++written_;
}

void Output::Text(const std::string& path, const std::string& text) {
    WriteFile(fs::path(out_) / path, std::vector<uint8_t>(text.begin(), text.end()));
}

// The list is created on first call, so registrations from other source files work whatever order
// their statics are initialised in.
std::vector<std::pair<std::string, Painter>>& Painters() {
    static std::vector<std::pair<std::string, Painter>> list;
    return list;
}

PainterRegistration::PainterRegistration(const char* name, Painter p) {
    Painters().emplace_back(name, std::move(p));
}
