#pragma once
// Reads the painted layout pictures of a stage: the colour under a picture pixel, and the class of
// a cell from the centre pixel of its 20 x 20 square.
//
// Building a stage reads nothing but cell centres, and a picture's centres are kept (a few hundred
// bytes) once read: the next stage that places the same picture the same way is built without
// decoding it again, though its pixels were let go long before.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

class Image;
class SpriteRenderer;

// The colour code of the layout pictures.
enum class LayoutCell : uint8_t {
    Void,      // black, transparent or any colour outside the code
    Floor,     // green
    Enemy,     // yellow: floor with an enemy
    Column,    // blue: floor with a column
    Blocked,   // red: floor nobody walks on
    Road,      // white
    Building,  // cyan
};

// Every class but Void is floor-like for the wall pass.
inline bool IsFloorLike(LayoutCell c) {
    return c != LayoutCell::Void;
}

LayoutCell ClassifyColor(Color c);

class LayoutSampler {
public:
    static constexpr int CellPixels = 20;

    // Takes the pictures' positions once (they do not move while a stage is built). Renderers without
    // a sprite are skipped.
    explicit LayoutSampler(const std::vector<SpriteRenderer*>& renders);

    // The colour of pixel (x, y) of the assembled picture, y from the bottom: the first picture that
    // holds the point gives it; transparent pixels and points outside every picture are black.
    Color GetColor(int x, int y) const;
    LayoutCell CellAt(int i, int j) const;
    // The pixel as painted, by the first picture holding the point (transparent black outside every
    // picture), and that picture's name: the builder reports colours outside the code with it.
    Color RawColor(int x, int y, const std::string** picture = nullptr) const;
    // Void cells painted in a colour that is neither black nor transparent black.
    bool IsStrayColor(int i, int j, const std::string** picture) const;

private:
    struct Placed {
        std::shared_ptr<Image> image;
        int originX = 0, originY = 0;  // where the picture's lower-left pixel lies
        int rectX = 0,
            rectBottom = 0;  // the sprite's rectangle in its picture, bottom row counted from below
        int width = 0, height = 0;
        // The picture's pixels under cell centres, from (phaseX, phaseY) on, one every CellPixels.
        std::shared_ptr<const std::vector<Color>> centres;
        int phaseX = 0, phaseY = 0, columns = 0;
    };
    // The pixel at (lx, ly) of the placed sprite's rectangle, from the kept centres if it is one.
    Color PixelOf(const Placed& p, int lx, int ly) const;
    std::vector<Placed> placed_;
};
