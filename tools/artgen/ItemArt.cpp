// The equipment pictures and the rarity circles.
//   Equipments/Equipments/Item00 .. Item63  64 x 64, 128 pixels per unit: element 0 unused, then seven
//       looks per type at the game's offsets (armour 0, boots 7, helmet 14, necklace 21, sword 28,
//       bow 35, staff 42, shield 49, axe 56): looks 1 to 5 ordinary (leather, mail, iron, blued
//       steel, bronze, as the worn pieces on the heroes), 6 the hero's gold, 7 the dark violet.
//       The same picture lies on the floor and shows in the bag, the slots and the shop.
//   Equipments/Circles/Circle0 .. Circle5  80 x 40, 128 pixels per unit: the glowing ring under an
//       item, 1 to 5 for rarities 0 to 4 (white, blue, yellow, green, violet); 0 unused.
//   Art/Game/TutoBubble  400 x 170: the pick-up hint's speech bubble, pointing down at the item; room
//       for its 26-pixel title over a gold rule and three lines of 21 pixels under it.
#include <cmath>
#include <cstdio>
#include <string>

#include "ArtKit.h"
#include "HeroLooks.h"

namespace {
using ArtKit::Dark;
using ArtKit::Hex;
using ArtKit::Light;

// Trim and gem colours that set the looks apart beside the metal.
Rgba Trim(int look) {
    // Looks 6 and 7 are tested before look >= 4, which would otherwise catch them. Looks 4 and 5
    // share one pale gold, and 1 to 3 share brown.
    return look == 6 ? Hex(0xfff0a0) : look == 7 ? Hex(0x9040d0) : look >= 4 ? Hex(0xe0c060) : Hex(0x5a3a20);
}
// Looks count from 1 but the table from 0, so look 1 reads entry 0 and look 7 reads entry 6. A
// look of 0 would index -1, so callers must start at 1.
Rgba Gem(int look) {
    static const uint32_t kGems[] = {0xd02020, 0x30a0e0, 0x30c050, 0xe0e040, 0xe040c0, 0x40ff60, 0xc040ff};
    return Hex(kGems[(look - 1) % 7]);
}

// Like the other item painters, this draws around the picture's middle with y pointing up, and
// later shapes cover earlier ones. Coordinates must stay within 32 of the origin to fit the 64 x
// 64 canvas.
void Armour(const ArtKit::Pen& p, int look) {
    const Rgba m = HeroLooks::Metal(look + 1);
    p.Poly({{-18, 20},
            {-8, 24},
            {0, 20},
            {8, 24},
            {18, 20},
            {22, 6},
            {14, 2},
            {14, -22},
            {-14, -22},
            {-14, 2},
            {-22, 6}},
           m);
    p.Poly({{-10, 18}, {10, 18}, {8, -18}, {-8, -18}}, Light(m, 0.2f), false);
    p.Seg({-14, -14}, {14, -14}, 3, Trim(look));
    // The gem appears from look 3 up, so the two plainest armours differ by metal alone.
    if (look >= 3) p.Blob({0, 6}, 4, 4, Gem(look));
}

void BootsPic(const ArtKit::Pen& p, int look) {
    const Rgba m = HeroLooks::Metal(look + 1);
    // The same boot is drawn twice, shifted by dx. Each reaches from dx - 6 to dx + 14, so the
    // left one covers -17 to 3 and the right one 3 to 23, and they meet without overlapping.
    for (float dx : {-11.f, 9.f}) {
        p.Poly({{dx - 6, 20}, {dx + 6, 20}, {dx + 6, -12}, {dx + 14, -16}, {dx + 14, -22}, {dx - 6, -22}}, m);
        p.Seg({dx - 6, 14}, {dx + 6, 14}, 3, Trim(look));
    }
}

void HelmetPic(const ArtKit::Pen& p, int look) {
    const Rgba m = HeroLooks::Metal(look + 1);
    p.Poly({{-20, -10},
            {-20, 6},
            {-12, 18},
            {0, 22},
            {12, 18},
            {20, 6},
            {20, -10},
            {8, -10},
            {6, -2},
            {-6, -2},
            {-8, -10}},
           m);
    p.Seg({-20, 4}, {20, 4}, 3, Trim(look));
    // The crest starts at the helmet's peak, y = 22, and is kept for looks 4 and up.
    if (look >= 4) p.Limb({0, 22}, {0, 28}, 4, Gem(look));
}

void NecklacePic(const ArtKit::Pen& p, int look) {
    const Rgba chain = look == 7 ? Hex(0x706080) : look >= 5 ? Hex(0xf0c840) : Hex(0xc0c8d0);
    for (int i = 0; i < 14; ++i) {
        // Dividing by 13, not 14, puts the last of the 14 beads exactly at the arc's end. The
        // angle runs from 0.1 to 0.9 of a half turn, so the chain spans x = 19 to -19 and peaks at
        // y = 4, leaving its lower side open for the pendant.
        const float a = 3.14159f * (0.1f + 0.8f * static_cast<float>(i) / 13);
        p.Blob({20 * std::cos(a), 4 + 16 * std::sin(a) - 16}, 2.2f, 2.2f, chain, false);
    }
    p.Blob({0, -14}, 7, 8, Trim(look));
    // The smaller gem goes on after the setting, leaving 2.5 units of trim showing around it.
    p.Blob({0, -14}, 4.5f, 5.5f, Gem(look));
}

void SwordPic(const ArtKit::Pen& p, int look) {
    // Looks 6 and 7 use fixed blade colours instead of the shared metal, and AxePic picks the same
    // two.
    const Rgba m = look == 6   ? Hex(0xf0d060)
                   : look == 7 ? Hex(0x6a4a90)
                               : Light(HeroLooks::Metal(look + 1), 0.3f);
    p.Poly({{-3, -8}, {3, -8}, {3, 22}, {0, 28}, {-3, 22}}, m);
    p.Limb({-10, -8}, {10, -8}, 4, Trim(look));
    p.Limb({0, -10}, {0, -20}, 4, Hex(0x5a3a20));
    p.Blob({0, -23}, 3, 3, Gem(look));
}

void BowPic(const ArtKit::Pen& p, int look) {
    // The factor given to Dark falls with the look, from 0.92 at look 1 to 0.6 at look 5, so
    // ordinary bows differ by wood tone.
    const Rgba wood = look == 6   ? Hex(0xe0b040)
                      : look == 7 ? Hex(0x503070)
                                  : Dark(Hex(0xb07840), 1 - 0.08f * look);
    for (int i = 0; i < 12; ++i) {
        // Twelve short limbs follow a parabola as t goes from -1 to 1. At t = -1 and 1 the point
        // is (-8, -26) and (-8, 26), where the string is tied; at t = 0 it is (4, 0), where the
        // grip sits. Changing the curve means moving both.
        const float t0 = -1 + static_cast<float>(i) / 6, t1 = -1 + static_cast<float>(i + 1) / 6;
        p.Limb({-8 + 12 * (1 - t0 * t0), 26 * t0}, {-8 + 12 * (1 - t1 * t1), 26 * t1}, 4.5f, wood, i == 0);
    }
    p.Seg({-8, 26}, {-8, -26}, 1.2f, Hex(0xe8e8e0));
    p.Limb({4, 4}, {4, -4}, 5, Trim(look));
}

void StaffPic(const ArtKit::Pen& p, int look) {
    p.Limb({-12, -26}, {10, 20}, 4.5f, look == 7 ? Hex(0x302040) : Hex(0x7a5030));
    p.Blob({11, 22}, 7, 7, Trim(look));
    p.Blob({11, 22}, 4.5f, 4.5f, Gem(look));
    p.Oval({9, 24}, 1.5f, 1.5f, Hex(0xffffff, 0.8f));
}

void ShieldPic(const ArtKit::Pen& p, int look) {
    const Rgba m = HeroLooks::Metal(look + 1);
    p.Poly({{-20, 22}, {20, 22}, {20, 0}, {0, -26}, {-20, 0}}, m);
    p.Poly({{-14, 17}, {14, 17}, {14, 1}, {0, -18}, {-14, 1}}, Light(m, 0.15f), false);
    p.Seg({0, 20}, {0, -22}, 3, Trim(look));
    p.Seg({-18, 8}, {18, 8}, 3, Trim(look));
    // The gem is centred at y = 8, where the two trim bands cross, so it must be drawn after them.
    if (look >= 3) p.Blob({0, 8}, 4, 4, Gem(look));
}

void AxePic(const ArtKit::Pen& p, int look) {
    const Rgba m = look == 6   ? Hex(0xf0d060)
                   : look == 7 ? Hex(0x6a4a90)
                               : Light(HeroLooks::Metal(look + 1), 0.2f);
    p.Limb({-6, -26}, {4, 24}, 4, Hex(0x6a4424));
    p.Poly({{2, 22}, {18, 28}, {22, 14}, {16, 2}, {0, 8}}, m);
    p.Blob({2, 16}, 3, 3, Trim(look));
}

using Paint = void (*)(const ArtKit::Pen&, int);
// The position here is the type number t in the file number 7 * t + look, so reordering the
// entries would put pictures under other items' numbers.
constexpr Paint kTypes[9] = {Armour, BootsPic, HelmetPic, NecklacePic, SwordPic,
                             BowPic, StaffPic, ShieldPic, AxePic};

// Pads to two digits, so 5 gives Item05, whereas Single leaves the number bare, as in Circle5.
std::string Numbered(const char* stem, int i) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d", stem, i);
    return name;
}
std::string Single(const char* stem, int i) {
    return stem + std::to_string(i);
}

void Circle(Canvas& c, const Rgba& tint) {
    const float cx = 40, cy = 20;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            // Half a pixel is added to measure from pixel centres. Dividing by 36 across and 16
            // down turns the flat ellipse into a circle, so r = 1 lies 36 pixels to the side but
            // only 16 above or below.
            const float dx = (static_cast<float>(x) + 0.5f - cx) / 36,
                        dy = (static_cast<float>(y) + 0.5f - cy) / 16;
            const float r = std::sqrt(dx * dx + dy * dy);
            // A bright rim with a soft glow inside it.
            const float rim = std::exp(-std::pow((r - 0.85f) / 0.08f, 2.f));
            // The glow grows from nothing at the centre to about 0.21 at r = 0.85, then stops. The
            // rim is 1 there and the sum is capped at 1, so the cut leaves no visible edge.
            const float glow = r < 0.85f ? 0.25f * r : 0;
            const float a = std::min(1.f, rim + glow);
            if (a > 0.01f) c.Set(x, y, {tint.r, tint.g, tint.b, a * 0.9f});
        }
}
}  // namespace

ART_PAINTER("items/equipment") {
    SpriteMeta meta;
    meta.ppu = 128;
    Canvas blank(64, 64);
    blank.Fill({0, 0, 0, 0});
    out.Png("Equipments/Equipments/" + Numbered("Item", 0), blank, meta);
    for (int t = 0; t < 9; ++t)
        for (int look = 1; look <= 7; ++look) {
            Canvas c(64, 64);
            c.Fill({0, 0, 0, 0});
            ArtKit::Pen pen{c, 32, 32};
            kTypes[t](pen, look);
            out.Png("Equipments/Equipments/" + Numbered("Item", 7 * t + look), c, meta);
        }
    const uint32_t tints[6] = {0xffffff, 0xffffff, 0x3399ff, 0xffff00, 0x00cc00, 0xcc33ff};
    for (int i = 0; i < 6; ++i) {
        Canvas c(80, 40);
        c.Fill({0, 0, 0, 0});
        if (i > 0) Circle(c, Hex(tints[i]));
        out.Png("Equipments/Circles/" + Single("Circle", i), c, meta);
    }
    Canvas bubble(400, 170);
    bubble.Fill({0, 0, 0, 0});
    ArtKit::Pen pen{bubble, 200, 85};
    // The body from 80 above the centre to 50 below it, the tail down to 80 below; opaque enough
    // that no floor shows through the letters.
    pen.Poly({{-194, 80}, {194, 80}, {194, -50}, {14, -50}, {0, -80}, {-14, -50}, {-194, -50}},
             Hex(0x1a2238, 0.97f));
    pen.Seg({-194, 80}, {194, 80}, 2, Hex(0xc8963c));
    pen.Seg({-194, -50}, {-14, -50}, 2, Hex(0xc8963c));
    pen.Seg({14, -50}, {194, -50}, 2, Hex(0xc8963c));
    pen.Seg({-194, 80}, {-194, -50}, 2, Hex(0xc8963c));
    pen.Seg({194, 80}, {194, -50}, 2, Hex(0xc8963c));
    // The rule between the title (60 above the centre) and the text.
    pen.Seg({-150, 40}, {150, 40}, 2, Hex(0xc8963c));
    out.Png("Art/Game/TutoBubble", bubble);
}
