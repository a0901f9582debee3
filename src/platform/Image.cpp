#include "platform/Image.h"

#include <SDL_thread.h>

#include <algorithm>
#include <cmath>

#include "platform/Time.h"

namespace {
uint32_t Pack(Color c) {
    auto b = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}
Color Unpack(uint32_t p) {
    return {(p & 255) / 255.f, ((p >> 8) & 255) / 255.f, ((p >> 16) & 255) / 255.f,
            ((p >> 24) & 255) / 255.f};
}
}  // namespace

Image::Image(int width, int height)
    : w_(std::max(0, width)), h_(std::max(0, height)), px_(static_cast<size_t>(w_) * h_, 0) {}

std::shared_ptr<Image> Image::FromSource(int width, int height, Decoder decode) {
    auto img = std::make_shared<Image>(0, 0);
    img->w_ = std::max(0, width);
    img->h_ = std::max(0, height);
    img->decode_ = std::move(decode);
    return img;
}

void Image::Decode() const {
    if (ahead_) {
        px_ = ahead_->get();
        ahead_.reset();
    } else {
        px_ = decode_();
    }
    // A file that changed size since it was measured still gives a picture of the promised size.
    px_.resize(static_cast<size_t>(w_) * h_, 0);
    decodedAt_ = Time::FrameCount();
}

void Image::DecodeAhead() const {
    if (!decode_ || !px_.empty() || ahead_) return;
    ahead_ = std::make_shared<std::future<std::vector<uint32_t>>>(
        std::async(std::launch::async, [decode = decode_] {
            std::vector<uint32_t> px = decode();
            // What SDL keeps for this thread (its error text) goes with it: the thread is not SDL's.
            SDL_TLSCleanup();
            return px;
        }));
}

void Image::DropPixels() const {
    if (decode_) std::vector<uint32_t>().swap(px_);
}

std::vector<uint32_t>& Image::MutableRaw() {
    Pixels();
    decode_ = nullptr;  // changed by the game: the file no longer holds this picture
    return px_;
}

Color Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
    return Unpack(Pixels()[static_cast<size_t>(h_ - 1 - y) * w_ + x]);
}

void Image::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    MutableRaw()[static_cast<size_t>(h_ - 1 - y) * w_ + x] = Pack(c);
}

void Image::Fill(Color c) {
    std::vector<uint32_t>& px = MutableRaw();
    std::fill(px.begin(), px.end(), Pack(c));
}

std::shared_ptr<SpriteAsset> SpriteAsset::Create(std::shared_ptr<Image> img, int x, int y, int w, int h,
                                                 Vec2 pivot, float ppu) {
    auto s = std::make_shared<SpriteAsset>();
    s->image = std::move(img);
    s->x = x;
    s->y = y;
    s->width = w;
    s->height = h;
    s->storedWidth = w;
    s->storedHeight = h;
    s->pivotX = pivot.x * w;
    s->pivotY = pivot.y * h;
    s->pixelsPerUnit = ppu > 0 ? ppu : 100;
    if (s->image) s->name = s->image->name;
    return s;
}

std::shared_ptr<SpriteAsset> SpriteAsset::Create(std::shared_ptr<Image> img, Vec2 pivot, float ppu) {
    int w = img ? img->Width() : 0, h = img ? img->Height() : 0;
    return Create(std::move(img), 0, 0, w, h, pivot, ppu);
}

std::shared_ptr<SpriteAsset> SpriteAsset::Piece(int px, int pyFromTop, int w, int h, Vec2 pivot) const {
    auto s = Create(image, x + px, y + pyFromTop, w, h, pivot, pixelsPerUnit);
    // What of the piece is stored: its overlap with this frame's visible part.
    const int l = std::max(px, trimLeft), t = std::max(pyFromTop, trimTop);
    const int r = std::min(px + w, trimLeft + storedWidth),
              b = std::min(pyFromTop + h, trimTop + storedHeight);
    s->trimLeft = std::clamp(l - px, 0, w);
    s->trimTop = std::clamp(t - pyFromTop, 0, h);
    s->storedWidth = std::max(0, r - l);
    s->storedHeight = std::max(0, b - t);
    s->name = name;
    return s;
}

Color SpriteAsset::PixelAt(int fx, int fyFromBottom) const {
    const int fyTop = height - 1 - fyFromBottom;
    if (!image || fx < trimLeft || fyTop < trimTop || fx >= trimLeft + storedWidth ||
        fyTop >= trimTop + storedHeight)
        return {0, 0, 0, 0};
    return image->GetPixel(x + fx, image->Height() - 1 - (y + fyTop));
}
