#pragma once
// Small drawing kit for the actor painters: outlined limbs and blobs, colour helpers, rotations, and
// the sheet builder that packs animation frames into one picture with the animation controller
// that names them.
#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "Output.h"

namespace ArtKit {
constexpr float kPi = 3.14159265f;

Rgba Dark(const Rgba& c, float k = 0.55f);
Rgba Light(const Rgba& c, float k = 0.35f);
Rgba Hex(uint32_t rgb, float a = 1);

Pt Add(Pt a, Pt b);
Pt Polar(Pt from, float len, float degrees);  // degrees counter-clockwise, y up
Pt Rotate(Pt p, Pt about, float degrees);
Pt Lerp(Pt a, Pt b, float t);

// A view of a canvas with the lattice origin at pixel (ox, oy) and y pointing up; mirror flips x.
struct Pen {
    Canvas& c;
    float ox, oy;
    bool mirror = false;
    float s = 1;  // local pixels to canvas pixels; widths and radii scale with it
    Pt P(Pt local) const { return {ox + (mirror ? -local.x : local.x) * s, oy - local.y * s}; }
    // Outlined thick segment.
    void Limb(Pt a, Pt b, float w, const Rgba& fill, bool outline = true) const;
    void Seg(Pt a, Pt b, float w, const Rgba& fill) const;
    // Outlined ellipse.
    void Blob(Pt centre, float rx, float ry, const Rgba& fill, bool outline = true) const;
    void Oval(Pt centre, float rx, float ry, const Rgba& fill) const;
    void Poly(const std::vector<Pt>& pts, const Rgba& fill, bool outline = true) const;
};

struct Clip {
    std::string name;
    std::vector<int> frames;
    float fps = 10;
    bool loop = true;
    std::vector<std::pair<int, std::string>> events;  // local frame -> operation
};

// Frames of one size packed left to right, then top to bottom.
class Sheet {
public:
    // ppu: pixels per world unit (the game's default is 100; actors are drawn at 75 to stand taller).
    Sheet(int frameW, int frameH, float pivotX, float pivotY, float ppu = 100)
        : w_(frameW), h_(frameH), px_(pivotX), py_(pivotY), ppu_(ppu) {}
    int Add(Canvas frame);
    int Count() const { return static_cast<int>(frames_.size()); }
    void Write(Output& out, const std::string& path) const;
    int FrameW() const { return w_; }
    int FrameH() const { return h_; }

private:
    int w_, h_;
    float px_, py_, ppu_;
    std::vector<Canvas> frames_;
};

// An animation controller over one sheet.
std::string Controller(const std::string& sheet, const std::string& defaultState,
                       const std::vector<Clip>& clips);
}  // namespace ArtKit
