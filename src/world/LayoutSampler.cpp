#include "world/LayoutSampler.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"

namespace {
constexpr Color kBlack{0, 0, 0, 1};

bool Is(Color c, float r, float g, float b) {
    return c.r == r && c.g == g && c.b == b && c.a == 1;
}
}  // namespace

LayoutCell ClassifyColor(Color c) {
    if (Is(c, 0, 1, 0)) return LayoutCell::Floor;
    if (Is(c, 1, 1, 0)) return LayoutCell::Enemy;
    if (Is(c, 0, 0, 1)) return LayoutCell::Column;
    if (Is(c, 1, 0, 0)) return LayoutCell::Blocked;
    if (Is(c, 1, 1, 1)) return LayoutCell::Road;
    if (Is(c, 0, 1, 1)) return LayoutCell::Building;
    return LayoutCell::Void;
}

LayoutSampler::LayoutSampler(const std::vector<SpriteRenderer*>& renders) {
    for (SpriteRenderer* r : renders) {
        if (!r || !r->sprite || !r->sprite->image || !r->gameObject) continue;
        const SpriteAsset& s = *r->sprite;
        Vec3 at = r->gameObject->Position();
        Placed p;
        p.image = s.image;
        p.originX = static_cast<int>(std::floor(100 * at.x));
        p.originY = static_cast<int>(std::floor(100 * at.y));
        p.rectX = s.x;
        p.rectBottom = s.image->Height() - (s.y + s.height);
        p.width = s.width;
        p.height = s.height;
        placed_.push_back(std::move(p));
    }
}

Color LayoutSampler::GetColor(int x, int y) const {
    for (const Placed& p : placed_) {
        int lx = x - p.originX, ly = y - p.originY;
        if (lx < 0 || ly < 0 || lx >= p.width || ly >= p.height) continue;
        Color c = p.image->GetPixel(p.rectX + lx, p.rectBottom + ly);
        if (c.a == 0) continue;
        if (!(c.r == 0 && c.g == 0 && c.b == 0)) return c;
    }
    return kBlack;
}

LayoutCell LayoutSampler::CellAt(int i, int j) const {
    return ClassifyColor(GetColor(CellPixels * i + CellPixels / 2, CellPixels * j + CellPixels / 2));
}

Color LayoutSampler::RawColor(int x, int y, const std::string** picture) const {
    for (const Placed& p : placed_) {
        int lx = x - p.originX, ly = y - p.originY;
        if (lx < 0 || ly < 0 || lx >= p.width || ly >= p.height) continue;
        if (picture) *picture = &p.image->name;
        return p.image->GetPixel(p.rectX + lx, p.rectBottom + ly);
    }
    return {0, 0, 0, 0};
}

bool LayoutSampler::IsStrayColor(int i, int j, const std::string** picture) const {
    Color c = RawColor(CellPixels * i + CellPixels / 2, CellPixels * j + CellPixels / 2, picture);
    return !(c.r == 0 && c.g == 0 && c.b == 0) && ClassifyColor(c) == LayoutCell::Void;
}
