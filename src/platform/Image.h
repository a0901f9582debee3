#pragma once
// A picture in memory that code can read and write pixel by pixel (layout sampling, the mini-map),
// and the sprites cut from pictures.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

class Image {
public:
    Image(int width, int height);  // transparent black
    int Width() const { return w_; }
    int Height() const { return h_; }
    // Pixel (x, y) with y counted from the bottom row, as the game's layout rules count it.
    // Outside the picture: GetPixel gives transparent black, SetPixel does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Packed RGBA (bytes r, g, b, a) rows from the top, the layout pictures are uploaded in.
    uint32_t GetRaw(int x, int yFromTop) const { return px_[static_cast<size_t>(yFromTop) * w_ + x]; }
    const std::vector<uint32_t>& Raw() const { return px_; }
    std::vector<uint32_t>& MutableRaw() { return px_; }
    // Marks the pixels changed so the next frame draws the new picture.
    void Apply() { ++version_; }
    uint64_t Version() const { return version_; }
    std::string name;

    // The drawing backend keeps its texture here.
    mutable std::shared_ptr<void> texture;
    mutable uint64_t textureVersion = ~0ull;

private:
    int w_, h_;
    std::vector<uint32_t> px_;
    uint64_t version_ = 0;
};

// A sprite: a rectangle of a picture with a pivot and a scale in pixels per world unit.
class SpriteAsset {
public:
    std::shared_ptr<Image> image;
    int x = 0, y = 0, width = 0, height = 0;  // rectangle in the picture, y from the top
    float pivotX = 0, pivotY = 0;             // pivot in pixels from the rectangle's lower-left corner
    float pixelsPerUnit = 100;
    std::string name;  // the resource path it came from, "Enemies/Ogre#3"

    // pivot is given as a fraction of the rectangle from its lower-left corner.
    static std::shared_ptr<SpriteAsset> Create(std::shared_ptr<Image> img, int x, int y, int w, int h,
                                               Vec2 pivot = {0.5f, 0.5f}, float ppu = 100);
    static std::shared_ptr<SpriteAsset> Create(std::shared_ptr<Image> img, Vec2 pivot = {0.5f, 0.5f},
                                               float ppu = 100);
    // Size in world units at scale 1.
    Vec2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};
