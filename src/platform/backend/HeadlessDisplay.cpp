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
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface_) throw std::runtime_error(std::string("headless surface: ") + SDL_GetError());
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
        const float aspect = std::clamp(static_cast<float>(w) / static_cast<float>(h), 4.f / 3.f, 21.f / 9.f);
        const int lw = static_cast<int>(std::lround(kLogicalHeight * aspect));
        Screen::SetLogicalSize(lw, kLogicalHeight);
        draw_ = std::make_unique<SdlDraw>(renderer_, lw, kLogicalHeight);
        if (lw == w && kLogicalHeight == h) {
            draw_->SetDirectTarget(surface_);  // pixel for pixel: sprites may skip SDL's copy
        } else {
            SDL_RenderSetLogicalSize(renderer_, lw, kLogicalHeight);
        }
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
        while (SDL_PollEvent(&e)) ReadEvent(e, input, ev);
    }
    SdlDraw& Draw() override { return *draw_; }
    void Present() override { SDL_RenderPresent(renderer_); }
    bool Headless() const override { return true; }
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
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDraw> draw_;
};
}  // namespace

std::unique_ptr<Display> MakeHeadlessDisplay(int width, int height) {
    return std::make_unique<HeadlessDisplay>(width, height);
}
