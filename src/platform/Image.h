#pragma once
// A picture in memory that code can read and write pixel by pixel (layout sampling, the mini-map),
// and the sprites cut from pictures.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

class Image {
public:
    Image(int width, int height);  // transparent black
    // A picture backed by a file: its pixels are decoded when first wanted (drawn or read) and may be
    // let go again (DropPixels: once they are a texture, or when unused); the next use decodes them
    // anew. Writing a pixel makes the picture the game's own: it is never dropped after that.
    using Decoder = std::function<std::vector<uint32_t>()>;
    static std::shared_ptr<Image> FromSource(int width, int height, Decoder decode);

    int Width() const { return w_; }
    int Height() const { return h_; }
    // Pixel (x, y) with y counted from the bottom row, as the game's layout rules count it.
    // Outside the picture: GetPixel gives transparent black, SetPixel does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // Every pixel set to c.
    void Fill(Color c);
    // Packed RGBA (bytes r, g, b, a) rows from the top, the layout pictures are uploaded in.
    uint32_t GetRaw(int x, int yFromTop) const { return Pixels()[static_cast<size_t>(yFromTop) * w_ + x]; }
    const std::vector<uint32_t>& Raw() const { return Pixels(); }
    std::vector<uint32_t>& MutableRaw();
    // Marks the pixels changed so the next frame draws the new picture.
    void Apply() { ++version_; }
    uint64_t Version() const { return version_; }
    std::string name;

    // Whether the pixels can come back from the file after DropPixels.
    bool Reloadable() const { return static_cast<bool>(decode_); }
    bool HasPixels() const { return !px_.empty() || w_ * h_ == 0; }
    // Frame at which the pixels were last decoded.
    int DecodedAt() const { return decodedAt_; }
    // Frees the decoded pixels of a reloadable picture (nothing otherwise).
    void DropPixels() const;
    // Starts decoding a reloadable picture without pixels on a thread of its own; the first use
    // takes the result (waiting for it if need be). The decoder must not touch the game's state.
    void DecodeAhead() const;
    bool DecodingAhead() const { return ahead_ != nullptr; }

    // The drawing backend keeps its texture here.
    mutable std::shared_ptr<void> texture;
    mutable uint64_t textureVersion = ~0ull;

private:
    const std::vector<uint32_t>& Pixels() const {
        if (px_.empty() && decode_) Decode();
        return px_;
    }
    void Decode() const;
    int w_, h_;
    mutable std::vector<uint32_t> px_;
    Decoder decode_;
    mutable std::shared_ptr<std::future<std::vector<uint32_t>>> ahead_;
    mutable int decodedAt_ = 0;
    uint64_t version_ = 0;
};

// A sprite: a frame of a picture with a pivot and a scale in pixels per world unit. A trimmed frame
// keeps only its visible part: the rectangle (trimLeft, trimTop, storedWidth, storedHeight) of the
// frame, which lies at (x + trimLeft, y + trimTop) in the picture; the rest is transparent.
class SpriteAsset {
public:
    std::shared_ptr<Image> image;
    int x = 0, y = 0, width = 0, height = 0;  // the frame, y from the top (x, y: where its corner would be)
    float pivotX = 0, pivotY = 0;             // pivot in pixels from the frame's lower-left corner
    float pixelsPerUnit = 100;
    int trimLeft = 0, trimTop = 0, storedWidth = 0, storedHeight = 0;
    std::string name;  // the resource path it came from, "Enemies/Ogre#3"

    // pivot is given as a fraction of the rectangle from its lower-left corner.
    static std::shared_ptr<SpriteAsset> Create(std::shared_ptr<Image> img, int x, int y, int w, int h,
                                               Vec2 pivot = {0.5f, 0.5f}, float ppu = 100);
    static std::shared_ptr<SpriteAsset> Create(std::shared_ptr<Image> img, Vec2 pivot = {0.5f, 0.5f},
                                               float ppu = 100);
    // A piece of this sprite's frame (x, yFromTop, w, h in frame pixels) as a sprite of its own,
    // with pivot a fraction of the piece; trimming is taken into account.
    std::shared_ptr<SpriteAsset> Piece(int px, int pyFromTop, int w, int h, Vec2 pivot = {0, 0}) const;
    // Pixel (fx, fy) of the frame, fy counted from the frame's bottom row; transparent outside the
    // visible part.
    Color PixelAt(int fx, int fyFromBottom) const;
    bool Trimmed() const { return storedWidth != width || storedHeight != height; }
    // Size in world units at scale 1.
    Vec2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};
