#pragma once
// Where painters put what they draw: PNG pictures (with the sprite sidecar the game reads for
// pivot, pixels per unit and sheet frames), sounds and raw text files, under the output folder.
// Safe to call from several threads at once, as long as each writes its own paths.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

struct SpriteMeta {
    float pivotX = 0.5f, pivotY = 0.5f;  // fraction of the frame, from its lower-left corner
    int frameW = 0, frameH = 0;          // 0 = the picture is one sprite; else a sheet of frames
    float ppu = 100;
};

class Output {
public:
    Output(std::string outDir, std::string resourceDir)
        : out_(std::move(outDir)), res_(std::move(resourceDir)) {}
    // path is a resource path without extension: "Decors/Textures/Level0/Sol/Sol01".
    void Png(const std::string& path, const Canvas& c, const SpriteMeta& meta = {});
    // 16-bit mono WAV at 22050 Hz, samples in [-1, 1].
    void Wav(const std::string& path, const std::vector<float>& samples, int rate = 22050);
    void Text(const std::string& path, const std::string& text);
    // The hand-authored resource folder (read-only input such as layout grids).
    const std::string& ResourceDir() const { return res_; }
    // The output folder itself (review sheets read back the art drawn there).
    const std::string& OutDir() const { return out_; }
    int Written() const { return written_; }

private:
    std::string out_, res_;
    std::atomic<int> written_{0};
};

// Painters register themselves by name; artgen runs them all in name order.
using Painter = std::function<void(Output&)>;
struct PainterRegistration {
    PainterRegistration(const char* name, Painter p);
};
std::vector<std::pair<std::string, Painter>>& Painters();

#define ART_CONCAT2(a, b) a##b
#define ART_CONCAT(a, b) ART_CONCAT2(a, b)
#define ART_PAINTER(name)                                                                      \
    static void ART_CONCAT(paint_, __LINE__)(Output&);                                         \
    static PainterRegistration ART_CONCAT(reg_, __LINE__)(name, ART_CONCAT(paint_, __LINE__)); \
    static void ART_CONCAT(paint_, __LINE__)(Output & out)
