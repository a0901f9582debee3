#pragma once
// What renderers ask of the drawing backend. Positions are screen pixels of the logical resolution,
// y downward; the renderers do the world-to-screen part through the camera.
#include <string_view>

#include "platform/Image.h"
#include "platform/Math.h"

enum class TextAlign { Left, Center, Right };

class DrawTarget {
public:
    virtual ~DrawTarget() = default;
    // Draws the sprite with its pivot at (x, y), scaled (negative scale mirrors), rotated
    // counter-clockwise by degrees about the pivot, tinted by colour.
    virtual void Sprite(const SpriteAsset& s, float x, float y, float scaleX, float scaleY, float degrees,
                        Color tint) = 0;
    // Stretches a whole picture over a screen rectangle.
    virtual void Picture(const Image& img, const Rect& screen, Color tint) = 0;
    virtual void FillRect(const Rect& screen, Color c) = 0;
    // UTF-8 text, height in pixels; (x, y) is the anchor: the given alignment horizontally and
    // the middle of the text block vertically. Multi-line text splits at '\n'.
    virtual void Text(std::string_view utf8, float x, float y, float pixelHeight, TextAlign align,
                      Color c) = 0;
    // Width and height in pixels the text would take.
    virtual Vec2 MeasureText(std::string_view utf8, float pixelHeight) = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};
