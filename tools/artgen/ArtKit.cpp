/*
 * Drawing helpers for generated sprites: colour and point arithmetic, a pen that maps design
 * coordinates to canvas pixels, a sheet that packs frames into one picture, and a writer for the
 * animation JSON. Frames are drawn with the pen, then added to a sheet, whose returned indices
 * follow the order of adding. Write lays them out in that same order.
 */
#include "ArtKit.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace ArtKit {

Rgba Dark(const Rgba& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
// Moves each channel towards white by the share k: 0.5 with k = 0.2 becomes 0.6. Alpha is kept.
Rgba Light(const Rgba& c, float k) {
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}
Rgba Hex(uint32_t rgb, float a) {
    return Rgba::Hex(rgb, a);
}

Pt Add(Pt a, Pt b) {
    return {a.x + b.x, a.y + b.y};
}
Pt Polar(Pt from, float len, float deg) {
    const float r = deg * kPi / 180;
    return {from.x + len * std::cos(r), from.y + len * std::sin(r)};
}
// Turns p about o by shifting o to the origin and back; with o at (0, 0), 90 degrees take (1, 0)
// to (0, 1).
Pt Rotate(Pt p, Pt o, float deg) {
    const float r = deg * kPi / 180, c = std::cos(r), s = std::sin(r);
    const float x = p.x - o.x, y = p.y - o.y;
    return {o.x + x * c - y * s, o.y + x * s + y * c};
}
Pt Lerp(Pt a, Pt b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

void Pen::Seg(Pt a, Pt b, float w, const Rgba& fill) const {
    const Pt pa = P(a), pb = P(b);
    w *= s;
    c.Line(pa.x, pa.y, pb.x, pb.y, w, fill);
    // Discs of the line's width round off both ends, so segments that share a point join without a
    // notch.
    c.FillEllipse(pa.x, pa.y, w / 2, w / 2, fill);
    c.FillEllipse(pb.x, pb.y, w / 2, w / 2, fill);
}

void Pen::Limb(Pt a, Pt b, float w, const Rgba& fill, bool outline) const {
    // Seg multiplies widths by s, so 2 / s adds two pixels at any scale, one on each side. With w
    // = 4 and s = 2 that is 10 pixels under a fill of 8.
    if (outline) Seg(a, b, w + 2 / s, Dark(fill, 0.35f));
    Seg(a, b, w, fill);
}

void Pen::Oval(Pt centre, float rx, float ry, const Rgba& fill) const {
    const Pt p = P(centre);
    c.FillEllipse(p.x, p.y, rx * s, ry * s, fill);
}

void Pen::Blob(Pt centre, float rx, float ry, const Rgba& fill, bool outline) const {
    if (outline) Oval(centre, rx + 1 / s, ry + 1 / s, Dark(fill, 0.35f));
    Oval(centre, rx, ry, fill);
}

void Pen::Poly(const std::vector<Pt>& pts, const Rgba& fill, bool outline) const {
    std::vector<Pt> px;
    px.reserve(pts.size());
    for (const Pt& p : pts) px.push_back(P(p));
    if (outline) {
        const Rgba o = Dark(fill, 0.35f);
        for (size_t i = 0; i < px.size(); ++i) {
            const Pt& a = px[i];
            const Pt& b = px[(i + 1) % px.size()];
            // The points are already in pixels here. The line is centred on the edge and the fill
            // drawn later covers its inner half, so max(1, 0.8 * s) pixels remain visible.
            c.Line(a.x, a.y, b.x, b.y, 2 * std::max(1.f, s * 0.8f), o);
        }
    }
    c.FillPolygon(px, fill);
}

int Sheet::Add(Canvas frame) {
    frames_.push_back(std::move(frame));
    return static_cast<int>(frames_.size()) - 1;
}

void Sheet::Write(Output& out, const std::string& path) const {
    // An empty sheet still gets one transparent cell, which also keeps cols from being 0 in the
    // division below.
    const int n = std::max(1, Count());
    const int cols = std::min(n, 16);
    // Rounds up: 20 frames make 16 columns and (20 + 15) / 16 = 2 rows, with frame 17 in column 1
    // of row 1.
    const int rows = (n + cols - 1) / cols;
    Canvas all(cols * w_, rows * h_);
    all.Fill({0, 0, 0, 0});
    for (int k = 0; k < Count(); ++k)
        all.Draw(frames_[static_cast<size_t>(k)], (k % cols) * w_, (k / cols) * h_);
    SpriteMeta m;
    m.pivotX = px_;
    m.pivotY = py_;
    m.frameW = w_;
    m.frameH = h_;
    m.ppu = ppu_;
    out.Png(path, all, m);
}

std::string Controller(const std::string& sheet, const std::string& defaultState,
                       const std::vector<Clip>& clips) {
    std::ostringstream j;
    j << "{\n  \"default\": \"" << defaultState << "\",\n  \"states\": {\n";
    for (size_t k = 0; k < clips.size(); ++k) {
        const Clip& c = clips[k];
        j << "    \"" << c.name << "\": {\"sheet\": \"" << sheet << "\", \"frames\": [";
        for (size_t f = 0; f < c.frames.size(); ++f) j << (f ? ", " : "") << c.frames[f];
        j << "], \"fps\": " << c.fps << ", \"loop\": " << (c.loop ? "true" : "false");
        if (!c.events.empty()) {
            j << ", \"events\": [";
            for (size_t e = 0; e < c.events.size(); ++e)
                j << (e ? ", " : "") << "{\"frame\": " << c.events[e].first << ", \"call\": \""
                  << c.events[e].second << "\"}";
            j << "]";
        }
        // JSON allows no comma after the last entry.
        j << "}" << (k + 1 < clips.size() ? "," : "") << "\n";
    }
    j << "  }\n}\n";
    return j.str();
}

}  // namespace ArtKit
