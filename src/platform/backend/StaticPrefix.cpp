#include "platform/backend/StaticPrefix.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "platform/Draw.h"
#include "platform/Renderer.h"
#include "platform/backend/SdlDraw.h"

namespace {
// Kept pictures are worth it only when they hold some drawing.
constexpr size_t kMinKept = 8;

struct Hash {
    uint64_t h = 1469598103934665603ull;
    void Add(uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 1099511628211ull;
    }
    void Add(float f) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(f))); }
    void Add(const void* p) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
    void Add(const Color& c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    void Add(const Rect& r) { Add(r.x), Add(r.y), Add(r.width), Add(r.height); }
};

// Records what a renderer would draw, drawing nothing; measuring is passed to the real target so
// layout comes out the same.
class HashTarget : public DrawTarget {
public:
    explicit HashTarget(SdlDraw& real) : real_(real) {}
    Hash hash;
    void Sprite(const SpriteAsset& s, float x, float y, float scaleX, float scaleY, float degrees,
                Color tint) override {
        hash.Add(&s), hash.Add(s.image.get());
        if (s.image) hash.Add(s.image->Version()), real_.Touch(*s.image);
        hash.Add(static_cast<uint64_t>(s.x) << 32 | static_cast<uint32_t>(s.y));
        hash.Add(static_cast<uint64_t>(s.storedWidth) << 32 | static_cast<uint32_t>(s.storedHeight));
        hash.Add(x), hash.Add(y), hash.Add(scaleX), hash.Add(scaleY), hash.Add(degrees), hash.Add(tint);
    }
    void Picture(const Image& img, const Rect& screen, Color tint) override {
        hash.Add(&img), hash.Add(img.Version()), hash.Add(screen), hash.Add(tint);
        real_.Touch(img);
    }
    void FillRect(const Rect& screen, Color c) override {
        hash.Add(screen), hash.Add(c), hash.Add(uint64_t{7});
    }
    void Text(std::string_view utf8, float x, float y, float pixelHeight, TextAlign align, Color c) override {
        for (char ch : utf8) hash.Add(static_cast<uint64_t>(static_cast<unsigned char>(ch)));
        hash.Add(x), hash.Add(y), hash.Add(pixelHeight), hash.Add(static_cast<uint64_t>(align)), hash.Add(c);
    }
    Vec2 MeasureText(std::string_view utf8, float pixelHeight) override {
        return real_.MeasureText(utf8, pixelHeight);
    }
    int Width() const override { return real_.Width(); }
    int Height() const override { return real_.Height(); }

private:
    SdlDraw& real_;
};
}  // namespace

void StaticPrefix::Draw(SdlDraw& d, const std::vector<Renderer*>& list, const Camera& cam, Color background) {
    const size_t n = list.size();
    std::vector<uint64_t> now(n);
    HashTarget probe(d);
    for (size_t i = 0; i < n; ++i) {
        probe.hash = {};
        probe.hash.Add(list[i]), probe.hash.Add(static_cast<uint64_t>(list[i]->creationIndex));
        list[i]->Draw(probe, cam);
        now[i] = probe.hash.h;
    }
    Hash setting;
    setting.Add(background),
        setting.Add(static_cast<uint64_t>(d.Width()) << 32 | static_cast<uint32_t>(d.Height()));

    // The kept picture still holds the first kept_.size() renderers exactly as they draw now?
    const size_t k = kept_.size();
    const bool keptValid =
        k > 0 && k <= n && setting.h == keptSetting_ && std::equal(kept_.begin(), kept_.end(), now.begin());
    // What drew the same as last frame, from the back.
    size_t same = 0;
    while (same < n && same < prev_.size() && prev_[same] == now[same]) ++same;

    size_t from = 0;
    if (keptValid && same <= k + kMinKept && d.Restore()) {
        from = k;
    } else if (same >= kMinKept) {
        // Draw the unchanged run into a new kept picture (it lands on screen too).
        d.SnapshotBegin(background);
        for (size_t i = 0; i < same; ++i) list[i]->Draw(d, cam);
        d.SnapshotEnd();
        kept_.assign(now.begin(), now.begin() + static_cast<long>(same));
        keptSetting_ = setting.h;
        from = same;
    } else {
        d.DropSnapshot();
        kept_.clear();
    }
    lastKept_ = from;
    for (size_t i = from; i < n; ++i) list[i]->Draw(d, cam);
    prev_ = std::move(now);
}
