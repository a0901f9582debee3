#include "platform/Image.h"

#include <algorithm>
#include <cmath>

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

Color Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
    return Unpack(px_[static_cast<size_t>(h_ - 1 - y) * w_ + x]);
}

void Image::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<size_t>(h_ - 1 - y) * w_ + x] = Pack(c);
}

std::shared_ptr<SpriteAsset> SpriteAsset::Create(std::shared_ptr<Image> img, int x, int y, int w, int h,
                                                 Vec2 pivot, float ppu) {
    auto s = std::make_shared<SpriteAsset>();
    s->image = std::move(img);
    s->x = x;
    s->y = y;
    s->width = w;
    s->height = h;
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
