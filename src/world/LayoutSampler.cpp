#include "world/LayoutSampler.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"

namespace {
constexpr Color kBlack{0, 0, 0, 1};

bool Is(Color c, float r, float g, float b) {
    return c.r == r && c.g == g && c.b == b && c.a == 1;
}

// The first of a run of points k * CellPixels + CellPixels / 2 at or after the origin, as an offset
// from it.
int Phase(int origin) {
    constexpr int n = LayoutSampler::CellPixels;
    return ((n / 2 - origin) % n + n) % n;
}

// Centres read from the pictures, by picture (and its version) and how it was cut and placed. The
// picture itself is held weakly: when it is gone its entry goes on the next look-up.
struct CentresKey {
    const Image* image;
    uint64_t version;
    int rectX, rectBottom, width, height, phaseX, phaseY;
    auto operator<=>(const CentresKey&) const = default;
};
struct CentresEntry {
    std::weak_ptr<Image> image;
    std::shared_ptr<const std::vector<Color>> centres;
};
std::map<CentresKey, CentresEntry>& CentresCache() {
    static std::map<CentresKey, CentresEntry> cache;
    return cache;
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
    std::erase_if(CentresCache(), [](const auto& kv) { return kv.second.image.expired(); });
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
        p.phaseX = Phase(p.originX);
        p.phaseY = Phase(p.originY);
        p.columns = std::max(0, (p.width - p.phaseX + CellPixels - 1) / CellPixels);
        const int rows = std::max(0, (p.height - p.phaseY + CellPixels - 1) / CellPixels);
        auto& cache = CentresCache();
        const CentresKey key{p.image.get(), p.image->Version(), p.rectX,  p.rectBottom,
                             p.width,       p.height,           p.phaseX, p.phaseY};
        CentresEntry& entry = cache[key];
        if (entry.image.lock() != p.image || !entry.centres) {
            auto centres = std::make_shared<std::vector<Color>>();
            centres->reserve(static_cast<size_t>(p.columns) * rows);
            for (int row = 0; row < rows; ++row)
                for (int col = 0; col < p.columns; ++col)
                    centres->push_back(p.image->GetPixel(p.rectX + p.phaseX + col * CellPixels,
                                                         p.rectBottom + p.phaseY + row * CellPixels));
            entry = {p.image, std::move(centres)};
        }
        p.centres = entry.centres;
        placed_.push_back(std::move(p));
    }
}

Color LayoutSampler::PixelOf(const Placed& p, int lx, int ly) const {
    const int dx = lx - p.phaseX, dy = ly - p.phaseY;
    if (dx >= 0 && dy >= 0 && dx % CellPixels == 0 && dy % CellPixels == 0)
        return (*p.centres)[static_cast<size_t>(dy / CellPixels) * p.columns + dx / CellPixels];
    return p.image->GetPixel(p.rectX + lx, p.rectBottom + ly);
}

Color LayoutSampler::GetColor(int x, int y) const {
    for (const Placed& p : placed_) {
        int lx = x - p.originX, ly = y - p.originY;
        if (lx < 0 || ly < 0 || lx >= p.width || ly >= p.height) continue;
        Color c = PixelOf(p, lx, ly);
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
        return PixelOf(p, lx, ly);
    }
    return {0, 0, 0, 0};
}

bool LayoutSampler::IsStrayColor(int i, int j, const std::string** picture) const {
    Color c = RawColor(CellPixels * i + CellPixels / 2, CellPixels * j + CellPixels / 2, picture);
    return !(c.r == 0 && c.g == 0 && c.b == 0) && ClassifyColor(c) == LayoutCell::Void;
}
