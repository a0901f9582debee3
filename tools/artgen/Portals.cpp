// Portals and the quest marker, painted directly (light, not solids):
//   "Art/Effect/Portal"     the town portal, blue; a sheet of 8 frames 112 x 176, pivot on the ground
//                           at the centre of its ring (the hero steps into it there)
//   "Art/Effect/RedPortal"  the level-choice portal, red, same sheet layout
//   "Art/Decors/QuestBall"  the soldier's marker, a golden orb, 40 x 40, pivot at its centre
#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Halo.h"
#include "Output.h"
#include "Tex.h"

namespace {
constexpr float kPi = 3.14159265f;
constexpr int kFrames = 8, kW = 112, kH = 176;
constexpr float kGroundY = 150;  // ground line inside a frame, pixels from the top

struct PortalLook {
    Rgba core, swirl, rim, glow;
};

void PaintPortalFrame(Canvas& c, int frame, const PortalLook& look, uint32_t seed) {
    const float ox = static_cast<float>(frame * kW);
    const float phase = 2 * kPi * static_cast<float>(frame) / kFrames;
    const float cx = ox + kW / 2.f, gy = kGroundY;
    const float ocy = gy - 64, orx = 34, ory = 56;  // the upright oval
    for (int y = 0; y < kH; ++y)
        for (int x = static_cast<int>(ox); x < static_cast<int>(ox) + kW; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            Rgba out{0, 0, 0, 0};
            auto over = [&](const Rgba& col, float a) {
                a = Clamp01(a);
                float oa = a + out.a * (1 - a);
                if (oa <= 0) return;
                out = {(col.r * a + out.r * out.a * (1 - a)) / oa, (col.g * a + out.g * out.a * (1 - a)) / oa,
                       (col.b * a + out.b * out.a * (1 - a)) / oa, oa};
            };
            // Ring of light on the ground.
            float gx = (px - cx) / 42, gyy = (py - gy) / 16;
            float gr = std::hypot(gx, gyy);
            over(look.glow, 0.35f * (1 - Smooth(0.0f, 1.4f, gr)));
            over(look.rim, (1 - Smooth(0.0f, 0.12f, std::fabs(gr - 0.85f))) * 0.9f);
            // The upright oval: a swirl turning with the frame, brighter toward the rim.
            float ex = (px - cx) / orx, ey = (py - ocy) / ory;
            float r = std::hypot(ex, ey);
            float a = std::atan2(ey, ex);
            over(look.glow, 0.45f * (1 - Smooth(0.8f, 1.5f, r)));
            if (r < 1.02f) {
                float swirl = 0.5f + 0.5f * std::sin(3 * a + 7 * r - phase * 1.5f);
                float fine = Tex::PNoise(a / (2 * kPi) + 0.5f, r * 0.5f - static_cast<float>(frame) / kFrames,
                                         8, seed);
                Rgba col =
                    Rgba::Mix(look.core, look.swirl, Clamp01(swirl * 0.7f + fine * 0.5f) * (0.3f + 0.7f * r));
                over(col, 0.92f * (1 - Smooth(0.96f, 1.02f, r)));
            }
            over(look.rim, (1 - Smooth(0.0f, 0.09f, std::fabs(r - 0.98f))) * 0.95f);
            // Motes rising round it, looping with the frames.
            for (int k = 0; k < 9; ++k) {
                auto kk = static_cast<uint32_t>(k);
                float mx = cx + (Noise::Hash01(seed, kk) - 0.5f) * 80;
                float speed = 0.5f + Noise::Hash01(seed, kk + 20);
                float t = std::fmod(
                    Noise::Hash01(seed, kk + 40) + speed * static_cast<float>(frame) / kFrames, 1.f);
                float my = gy - t * 140;
                float d = std::hypot(px - mx, py - my);
                over(look.rim, (1 - Smooth(0.5f, 2.2f, d)) * (1 - t));
            }
            if (out.a > 0) c.Set(x, y, out);
        }
}

void Portal(Output& out, const char* path, const PortalLook& look, uint32_t seed) {
    Canvas c(kW * kFrames, kH);
    for (int f = 0; f < kFrames; ++f) PaintPortalFrame(c, f, look, seed);
    SpriteMeta m;
    m.frameW = kW, m.frameH = kH;
    m.pivotX = 0.5f;
    m.pivotY = (kH - kGroundY) / kH;
    out.Png(path, c, m);
}

void QuestBall(Output& out) {
    Canvas c(40, 40);
    const float cx = 20, cy = 20;
    DrawHalo(c, cx, cy, 20, Rgba::Hex(0xffd040), 0.7f);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            float dx = (x + 0.5f - cx) / 10, dy = (y + 0.5f - cy) / 10;
            float r = std::hypot(dx, dy);
            if (r > 1.05f) continue;
            float shade = Clamp01(0.55f + 0.45f * (-dx * 0.5f - dy * 0.7f) / std::max(r, 0.3f) * r);
            Rgba col = Rgba::Mix(Rgba::Hex(0xb06a10), Rgba::Hex(0xffe070), shade);
            float glint = std::hypot(dx + 0.35f, dy + 0.4f);
            col = Rgba::Mix(col, {1, 1, 0.9f, 1}, Clamp01(1 - glint / 0.3f));
            // An exclamation mark, cut into the orb.
            bool mark =
                (std::fabs(dx) < 0.14f && dy > -0.62f && dy < 0.18f) || std::hypot(dx, dy - 0.45f) < 0.15f;
            if (mark) col = Rgba::Hex(0x5a2a04);
            c.Blend(x, y, col, Clamp01((1.05f - r) * 10));
        }
    out.Png("Art/Decors/QuestBall", c);
}
}  // namespace

ART_PAINTER("Effect/Portals") {
    Portal(out, "Art/Effect/Portal",
           {Rgba::Hex(0x0a1840), Rgba::Hex(0x3a8aff), Rgba::Hex(0xb8e8ff), Rgba::Hex(0x4aa0ff)}, 11);
    Portal(out, "Art/Effect/RedPortal",
           {Rgba::Hex(0x300808), Rgba::Hex(0xff3a2a), Rgba::Hex(0xffd0a0), Rgba::Hex(0xff4020)}, 23);
    QuestBall(out);
}
