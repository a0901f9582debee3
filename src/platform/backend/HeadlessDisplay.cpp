#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/Screen.h"
#include "platform/backend/Display.h"
#include "platform/backend/SdlEvents.h"

namespace {
constexpr int kLogicalHeight = 720;

// No window: SDL's software renderer draws into a surface, so screenshots show exactly what a
// window would: the logical screen 720 pixels high, as wide as the aspect ratio (4:3 to 21:9),
// scaled to the surface.
class HeadlessDisplay : public Display {
public:
    HeadlessDisplay(int w, int h) {
        Open(w, h);
        draw_ = std::make_unique<SdlDraw>(renderer_, logicalWidth_, kLogicalHeight);
        Target();
    }
    ~HeadlessDisplay() override {
        draw_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    // No system sends events to a run without a window, but scripts and tests put them on the same
    // queue a window reads, so they take the window's path.
    void Poll(InputFrame& input, DisplayEvents& ev) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // A script's or a test's new screen size (the window's own events carry it too).
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
                e.window.data1 > 0 && e.window.data2 > 0)
                Reopen(e.window.data1, e.window.data2);
            ReadEvent(e, input, ev);
        }
        // A software renderer loses nothing, so the loss is made real: a new renderer, none of the
        // old textures, as a phone has after its GL context went; the kept picture emptied, as a
        // target texture is after a reset. The drawing must make them again.
        if (ev.deviceReset) Reopen(surface_->w, surface_->h);
        if (ev.targetsReset) {
            draw_->ClearTargets();
            draw_->TargetsLost();
        }
    }
    SdlDraw& Draw() override { return *draw_; }
    void Present() override { SDL_RenderPresent(renderer_); }
    bool Headless() const override { return true; }
    // Fingers are reported across the picture, which is the logical screen scaled.
    Vec2 TouchPoint(Vec2 logical) const override {
        return {logical.x / static_cast<float>(logicalWidth_),
                logical.y / static_cast<float>(kLogicalHeight)};
    }
    std::shared_ptr<Image> Capture() override {
        SDL_RenderFlush(renderer_);
        auto img = std::make_shared<Image>(surface_->w, surface_->h);
        auto& px = img->MutableRaw();
        for (int y = 0; y < surface_->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch);
            for (int x = 0; x < surface_->w; ++x) {
                uint32_t p = row[x];  // ARGB words back to bytes r, g, b, a
                px[static_cast<size_t>(y) * surface_->w + x] =
                    0xFF000000u | (p & 0x0000FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
            }
        }
        return img;
    }

private:
    void Open(int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) throw std::runtime_error(std::string("headless surface: ") + SDL_GetError());
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
        if (!r) {
            SDL_FreeSurface(s);
            throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
        }
        surface_ = s;
        renderer_ = r;
        const float aspect = std::clamp(static_cast<float>(w) / static_cast<float>(h), 4.f / 3.f, 21.f / 9.f);
        logicalWidth_ = static_cast<int>(std::lround(kLogicalHeight * aspect));
        Screen::SetLogicalSize(logicalWidth_, kLogicalHeight);
        if (!PixelForPixel()) SDL_RenderSetLogicalSize(renderer_, logicalWidth_, kLogicalHeight);
    }
    bool PixelForPixel() const { return logicalWidth_ == surface_->w && kLogicalHeight == surface_->h; }
    // Pixel for pixel, sprites may skip SDL's copy and be written straight into the surface.
    void Target() { draw_->SetDirectTarget(PixelForPixel() ? surface_ : nullptr); }
    // A new surface and renderer; the drawing moves over to them before the old ones go.
    void Reopen(int w, int h) {
        SDL_Surface* oldSurface = surface_;
        SDL_Renderer* oldRenderer = renderer_;
        Open(w, h);
        draw_->Rebind(renderer_, logicalWidth_, kLogicalHeight);
        Target();
        SDL_DestroyRenderer(oldRenderer);
        SDL_FreeSurface(oldSurface);
    }
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int logicalWidth_ = 0;
    std::unique_ptr<SdlDraw> draw_;
};
}  // namespace

std::unique_ptr<Display> MakeHeadlessDisplay(int width, int height) {
    return std::make_unique<HeadlessDisplay>(width, height);
}
