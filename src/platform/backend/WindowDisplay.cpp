#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/backend/Display.h"
#include "platform/backend/SdlEvents.h"

namespace {
constexpr int kLogicalHeight = 720;

// A desktop Linux machine without a graphics device node has no GPU: its OpenGL would be a
// rasteriser on the CPU that costs far more time and memory (tens of megabytes of compiler) than
// SDL's own software renderer drawing into the window's shared-memory picture.
bool NoGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    return !std::filesystem::exists("/dev/dri", ec);
#else
    return false;
#endif
}

#ifdef __ANDROID__
// On a phone the window is the screen: fullscreen is what makes SDL's activity hide the system bars
// (immersive) and draw into the display cutout on the short edges.
constexpr Uint32 kWindowFlags = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#else
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif

int DriverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

// choice: "software", "gles2" or "auto". An explicit choice that cannot be had is an error rather
// than a quiet fallback, so a comparison of the two never compares one with itself.
SDL_Renderer* CreateRenderer(SDL_Window* window, const std::string& choice) {
    SDL_Renderer* r = nullptr;
    if (choice == "gles2") {
        const int index = DriverIndex("opengles2");
        if (index < 0) throw std::runtime_error("renderer: this SDL has no opengles2 driver");
        // SDL queues and merges draws only when asked to once a driver is named.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        r = SDL_CreateRenderer(window, index, SDL_RENDERER_ACCELERATED);
        if (!r) throw std::runtime_error(std::string("renderer opengles2: ") + SDL_GetError());
        return r;
    }
    if (choice == "software" || NoGpu()) {
        // The window's picture in plain memory, not behind a hidden accelerated renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else {
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) throw std::runtime_error(std::string("renderer: ") + SDL_GetError());
    return r;
}

void LogRenderer(SDL_Renderer* r, const std::string& choice) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0) return;
    // The software renderer reports no limit (0) on its textures.
    const std::string limit = info.max_texture_width > 0
                                  ? "textures up to " + std::to_string(info.max_texture_width) + "x" +
                                        std::to_string(info.max_texture_height)
                                  : "no texture size limit";
    Log::Write("Renderer: " + std::string(info.name) + " (asked: " + choice + "), " + limit +
               ((info.flags & SDL_RENDERER_TARGETTEXTURE) ? ", render targets" : ", no render targets"));
}

// A real window (or the phone's screen). The logical screen is 720 pixels high and as wide as the
// window's aspect ratio (kept between 4:3 and 21:9), scaled without distortion.
class WindowDisplay : public Display {
public:
    WindowDisplay(int w, int h, const std::string& choice, bool direct) {
        window_ = SDL_CreateWindow("Stonecrawl", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   kWindowFlags);
        if (!window_) throw std::runtime_error(std::string("window: ") + SDL_GetError());
        renderer_ = CreateRenderer(window_, choice);
        LogRenderer(renderer_, choice);
        draw_ = std::make_unique<SdlDraw>(renderer_, w, h);
        SDL_RendererInfo info;
        writable_ =
            direct && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        Resize();
        Target();
    }
    ~WindowDisplay() override {
        draw_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
    }
    void Resize() {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        if (ow <= 0 || oh <= 0) return;
        float aspect = std::clamp(static_cast<float>(ow) / static_cast<float>(oh), 4.f / 3.f, 21.f / 9.f);
        int lw = static_cast<int>(std::lround(kLogicalHeight * aspect));
        SDL_RenderSetLogicalSize(renderer_, lw, kLogicalHeight);
        Screen::SetLogicalSize(lw, kLogicalHeight);
        draw_->SetSize(lw, kLogicalHeight);
    }
    void Poll(InputFrame& input, DisplayEvents& ev) override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Resize();
            ReadEvent(e, input, ev);
        }
        // SDL has made the context anew; what the old one held is drawn from the pictures again.
        if (ev.deviceReset) draw_->DropTextures();
        if (ev.targetsReset) draw_->TargetsLost();
        Target();
    }
    Vec2 TouchPoint(Vec2 logical) const override {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (ww <= 0 || wh <= 0) return {};
        // The inverse of what SDL does to a finger (SDL_RenderSetLogicalSize): logical to window
        // points, then the window's fraction.
        int x = 0, y = 0;
        SDL_RenderLogicalToWindow(renderer_, logical.x, logical.y, &x, &y);
        return {static_cast<float>(x) / static_cast<float>(ww),
                static_cast<float>(y) / static_cast<float>(wh)};
    }
    SdlDraw& Draw() override { return *draw_; }
    void Present() override { SDL_RenderPresent(renderer_); }
    bool Headless() const override { return false; }
    std::shared_ptr<Image> Capture() override {
        // The output in real pixels: the logical screen scaled to the window.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        auto img = std::make_shared<Image>(w, h);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, img->MutableRaw().data(), w * 4);
        return img;
    }

private:
    // A software window shown pixel for pixel is a picture in memory that plain sprites may be
    // written into (SdlDraw::SetWindowTarget), blended as SDL's x86 blitter onto XRGB8888 blends
    // them; any other window, CPU or format leaves all of the drawing to SDL.
    void Target() {
        if (!writable_) return;
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        float sx = 0, sy = 0;
        SDL_RenderGetScale(renderer_, &sx, &sy);
        SDL_Rect view{};
        SDL_RenderGetViewport(renderer_, &view);
        bool direct = s && s->format->format == SDL_PIXELFORMAT_RGB888 && sx == 1 && sy == 1 && view.x == 0 &&
                      view.y == 0 && s->w == draw_->Width() && s->h == draw_->Height() && view.w == s->w &&
                      view.h == s->h;
#if defined(__x86_64__) || defined(__i386__)
        direct = direct && SDL_HasMMX();
#else
        direct = false;
#endif
        draw_->SetWindowTarget(direct ? s : nullptr);
    }
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlDraw> draw_;
    bool writable_ = false;  // a software renderer, whose picture sprites may be written into
};
}  // namespace

std::unique_ptr<Display> MakeWindowDisplay(int width, int height, const std::string& renderer, bool direct) {
    return std::make_unique<WindowDisplay>(width, height, renderer, direct);
}
