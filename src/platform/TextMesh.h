#pragma once
// Text in the world (TextMesh, moves with its object and sorts with the sprites) and text on the
// screen (Label, placed by viewport fraction and drawn over the world).
#include <string>

#include "platform/Draw.h"
#include "platform/Renderer.h"

class TextMesh : public Renderer {
public:
    COMPONENT(TextMesh)
    std::string text;
    float characterSize = 0.25f;       // world height of one line at scale 1
    std::string alignment = "center";  // "left", "center" or "right"
    void Describe(Fields& f) override;
    void Draw(DrawTarget& target, const Camera& camera) override;
    bool GetBounds(Bounds& out) const override;
};

class Label : public Renderer {
public:
    COMPONENT(Label)
    Label() { sortingLayer = "GUI"; }
    std::string text;
    Vec2 anchor{0.5f, 0.5f};  // viewport fraction, from the lower-left corner
    Vec2 offset;              // logical pixels, y upward
    float pixelHeight = 28;
    std::string alignment = "center";
    void Describe(Fields& f) override;
    void Draw(DrawTarget& target, const Camera& camera) override;
};

TextAlign ParseAlign(const std::string& s);
