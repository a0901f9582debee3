#pragma once
// 8-bit RGBA PNG files in and out: what artgen writes and what the packer writes back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Rgba8 {
    int width = 0, height = 0;
    std::vector<uint32_t> px;  // bytes r, g, b, a in memory, rows from the top
    uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * width + x]; }
};

// Non-interlaced 8-bit RGBA with any row filter; anything else gives nothing.
std::optional<Rgba8> ReadPng(const std::string& file);
// Unfiltered rows; throws when the file cannot be written.
void WritePng(const std::string& file, const Rgba8& img);
