// The shop's pictures (the names are in src/shop/ShopArt.h): the buy, sell and sell-all slabs with
// their pictograms, drawn onto the interface's own button slabs so they match every other button;
// the favourite star set and not, the barred coin of "not enough gold", a coin, the video's sign.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Output.h"
#include "PngRead.h"

namespace {
const Rgba kGold = Rgba::Hex(0xf2c640), kGoldDark = Rgba::Hex(0x8a5a10), kShine = Rgba::Hex(0xfff3b0);

// r is the radius of the gold face. The dark rim adds a fixed 2 pixels whatever the size, so a
// coin covers r + 2 each way: the 32 x 32 coin picture with r = 12 keeps 2 pixels free on every
// side.
void Coin(Canvas& c, float x, float y, float r) {
    c.FillEllipse(x, y, r + 2, r + 2, kGoldDark);
    c.FillEllipse(x, y, r, r, kGold);
    c.FillEllipse(x, y, r * 0.62f, r * 0.62f, Rgba::Hex(0xd9a62a));
    c.FillEllipse(x - r * 0.3f, y - r * 0.35f, r * 0.3f, r * 0.18f, kShine.WithAlpha(0.8f));
}

void Bag(Canvas& c, float x, float y) {
    const Rgba cloth = Rgba::Hex(0x7a4e2a), tie = Rgba::Hex(0x3a2412);
    c.FillEllipse(x, y + 6, 20, 17, cloth);
    c.FillPolygon({{x - 9, y - 10}, {x + 9, y - 10}, {x + 5, y - 2}, {x - 5, y - 2}}, cloth);
    c.Line(x - 9, y - 3, x + 9, y - 3, 3, tie);
}

// The shaft ends at (x1, y1) and the tip of the head lies 8 pixels further on, so leave room for
// it. The two points must differ, because the direction is divided by their distance.
void Arrow(Canvas& c, float x0, float y0, float x1, float y1, Rgba col) {
    c.Line(x0, y0, x1, y1, 6, col);
    const float dx = x1 - x0, dy = y1 - y0, l = std::sqrt(dx * dx + dy * dy);
    const float ux = dx / l, uy = dy / l;
    c.FillPolygon({{x1 + ux * 8, y1 + uy * 8}, {x1 - uy * 9, y1 + ux * 9}, {x1 + uy * 9, y1 - ux * 9}}, col);
}

// Takes the button picture from the output folder, or paints a plain 192 x 96 slab when none can
// be read. The pictograms go to fixed pixels, so they do not follow a slab of another size.
Canvas Slab(const Output& out, bool pressed) {
    auto s = ReadSprite(out.OutDir() + (pressed ? "/Art/UI/ButtonPressed" : "/Art/UI/ButtonNormal"));
    if (s) return s->canvas;
    Canvas c(192, 96);
    c.FillRect(4, 4, 184, 88, Rgba::Hex(pressed ? 0x252a3a : 0x323a50));
    return c;
}

Canvas Star(bool set) {
    Canvas c(64, 64);
    std::vector<Pt> pts;
    // Steps of 36 degrees starting straight up: even k are the tips, odd k the notches. k = 0
    // gives (32, 5).
    for (int k = 0; k < 10; ++k) {
        const float a = -1.5708f + k * 0.6283f, r = k % 2 ? 12.f : 28.f;
        pts.push_back({32 + r * std::cos(a), 33 + r * std::sin(a)});
    }
    c.FillEllipse(32, 32, 30, 30, Rgba::Hex(0x000000, 0.45f));
    c.FillPolygon(pts, set ? kGold : Rgba::Hex(0x4a4a58));
    if (set) c.FillEllipse(27, 24, 5, 3, kShine.WithAlpha(0.8f));
    return c;
}
}  // namespace

ART_PAINTER("shop/art") {
    for (bool pressed : {false, true}) {
        const std::string suffix = pressed ? "Pressed" : "";
        // Every pictogram coordinate in y needs this added, or that part stays put while the rest
        // moves down on the pressed slab.
        const float dy = pressed ? 3 : 0;
        Canvas buy = Slab(out, pressed);
        Bag(buy, 118, 50 + dy);
        Coin(buy, 70, 36 + dy, 13);
        Arrow(buy, 80, 46 + dy, 98, 56 + dy, Rgba::Hex(0x7ed957));
        out.Png("Art/Shop/Buy" + suffix, buy);
        Canvas sell = Slab(out, pressed);
        Bag(sell, 74, 50 + dy);
        Coin(sell, 128, 36 + dy, 13);
        Arrow(sell, 92, 52 + dy, 110, 42 + dy, Rgba::Hex(0xf0a040));
        out.Png("Art/Shop/Sell" + suffix, sell);
        Canvas all = Slab(out, pressed);
        // The row stands at x = 62, 79, 96, 113 and 130 with the odd coins 10 pixels higher; the
        // sixth coin then goes above the middle one.
        for (int k = 0; k < 5; ++k) Coin(all, 62 + k * 17.f, 58 - (k % 2) * 10 + dy, 12);
        Coin(all, 96, 36 + dy, 12);
        out.Png("Art/Shop/SellAll" + suffix, all);
    }
    out.Png("Art/Shop/Star", Star(true));
    out.Png("Art/Shop/StarEmpty", Star(false));
    Canvas no(80, 80);
    Coin(no, 40, 40, 24);
    no.Line(18, 62, 62, 18, 8, Rgba::Hex(0xd02020));
    no.FillEllipse(40, 40, 32, 32, Rgba::Hex(0xd02020, 0.0f));
    out.Png("Art/Shop/Expensive", no);
    Canvas coin(32, 32);
    Coin(coin, 16, 16, 12);
    out.Png("Art/Shop/Coin", coin);
    Canvas video(64, 64);
    video.FillEllipse(32, 32, 28, 28, Rgba::Hex(0xb02828));
    // The corners average to x = 32.7, so the triangle looks centred on the disc.
    video.FillPolygon({{25, 18}, {25, 46}, {48, 32}}, Rgba::Hex(0xffffff));
    out.Png("Art/Shop/Video", video);
}
