// Full-screen pictures behind and over the game:
//   "Art/Decors/Fond"  the backdrop behind a dungeon stage (what the void cells show): dark, a slow
//                      fog; 1024 x 512 at 50 pixels per unit, so it covers 20 x 10 units of screen
//   "Art/Menus/Fade"   the fade overlay, 16 x 16 plain black (stretched over the screen)
#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Output.h"

ART_PAINTER("Menus/Backdrops") {
    {
        Canvas c(1024, 512);
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) {
                float fog = Noise::Fractal(static_cast<float>(x), static_cast<float>(y), 180, 5, 41);
                float wisp = Noise::Fractal(x * 0.6f + y * 0.3f, y * 1.6f, 90, 4, 42);
                float dx = (x - 512.f) / 512, dy = (y - 256.f) / 256;
                float vignette = 1 - 0.55f * std::min(1.f, dx * dx * 0.7f + dy * dy);
                float k = (0.55f + 0.6f * fog + 0.35f * std::max(0.f, wisp - 0.55f)) * vignette;
                c.Set(x, y, {0.045f * k, 0.05f * k, 0.078f * k, 1});
            }
        SpriteMeta m;
        m.ppu = 50;
        out.Png("Art/Decors/Fond", c, m);
    }
    {
        Canvas c(16, 16);
        c.Fill({0, 0, 0, 1});
        out.Png("Art/Menus/Fade", c);
    }
}
