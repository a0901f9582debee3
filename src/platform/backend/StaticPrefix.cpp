#include "platform/backend/StaticPrefix.h"

#include <algorithm>
#include <bit>
#include <cmath>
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
    void Add(std::string_view s) {
        for (char ch : s) Add(static_cast<uint64_t>(static_cast<unsigned char>(ch)));
        Add(uint64_t{s.size()});
    }
};

// Where on the logical screen a renderer's drawing may land: larger than what it covers, never
// smaller (a pixel's rounding either way, the untrimmed frame, a rotated frame's whole circle).
struct Box {
    float x0 = 1, y0 = 1, x1 = 0, y1 = 0;  // empty
    bool Empty() const { return x1 < x0; }
    void Add(float ax, float ay, float bx, float by) {
        constexpr float kMargin = 2;
        ax -= kMargin, ay -= kMargin, bx += kMargin, by += kMargin;
        if (Empty()) {
            x0 = ax, y0 = ay, x1 = bx, y1 = by;
        } else {
            x0 = std::min(x0, ax), y0 = std::min(y0, ay), x1 = std::max(x1, bx), y1 = std::max(y1, by);
        }
    }
};

// Which parts of the screen something drawn anew covers, in cells of 16 x 16 logical pixels.
class Cover {
public:
    Cover(int w, int h)
        : cw_(std::max(1, (w + kCell - 1) / kCell)), ch_(std::max(1, (h + kCell - 1) / kCell)) {
        cells_.assign(static_cast<size_t>(cw_) * ch_, 0);
    }
    void Mark(const Box& b) {
        Walk(b, [](uint8_t& c) { return c = 1, false; });
    }
    bool Touches(const Box& b) {
        return Walk(b, [](uint8_t& c) { return c != 0; });
    }

private:
    static constexpr int kCell = 16;
    template <class F>
    bool Walk(const Box& b, F f) {
        if (b.Empty()) return false;
        auto cell = [](float v, int n) {
            return std::clamp(static_cast<int>(std::floor(v / kCell)), 0, n - 1);
        };
        // Off the screen nothing lands: a box wholly off it covers nothing.
        if (b.x1 < 0 || b.y1 < 0 || b.x0 > static_cast<float>(cw_ * kCell) ||
            b.y0 > static_cast<float>(ch_ * kCell))
            return false;
        const int cx0 = cell(b.x0, cw_), cx1 = cell(b.x1, cw_), cy0 = cell(b.y0, ch_), cy1 = cell(b.y1, ch_);
        for (int y = cy0; y <= cy1; ++y)
            for (int x = cx0; x <= cx1; ++x)
                if (f(cells_[static_cast<size_t>(y) * cw_ + x])) return true;
        return false;
    }
    int cw_, ch_;
    std::vector<uint8_t> cells_;
};

// Records what a renderer would draw and where, drawing nothing; measuring is passed to the real
// target so layout comes out the same.
class HashTarget : public DrawTarget {
public:
    explicit HashTarget(SdlDraw& real) : real_(real) {}
    Hash hash;
    Box box;
    // A frame of a sheet ("Path#k") counts as its sheet: what an animation changes is left out.
    bool sheetsOnly = false;
    void Sprite(const SpriteAsset& s, float x, float y, float scaleX, float scaleY, float degrees,
                Color tint) override {
        if (s.image) real_.Touch(*s.image);
        const size_t frameMark = sheetsOnly ? s.name.rfind('#') : std::string::npos;
        if (frameMark != std::string::npos) {
            hash.Add(std::string_view(s.name).substr(0, frameMark));
        } else {
            hash.Add(&s), hash.Add(s.image.get());
            if (s.image) hash.Add(s.image->Version());
            hash.Add(static_cast<uint64_t>(s.x) << 32 | static_cast<uint32_t>(s.y));
            hash.Add(static_cast<uint64_t>(s.storedWidth) << 32 | static_cast<uint32_t>(s.storedHeight));
        }
        hash.Add(x), hash.Add(y), hash.Add(scaleX), hash.Add(scaleY), hash.Add(degrees), hash.Add(tint);
        // The untrimmed frame round its pivot, as the backend places it.
        const float ax = std::fabs(scaleX), ay = std::fabs(scaleY);
        const float left = x - (scaleX < 0 ? static_cast<float>(s.width) - s.pivotX : s.pivotX) * ax;
        const float top = y - (scaleY < 0 ? s.pivotY : static_cast<float>(s.height) - s.pivotY) * ay;
        const float right = left + static_cast<float>(s.width) * ax,
                    bottom = top + static_cast<float>(s.height) * ay;
        if (degrees == 0) {
            box.Add(left, top, right, bottom);
        } else {
            const float r = std::hypot(std::max(x - left, right - x), std::max(y - top, bottom - y));
            box.Add(x - r, y - r, x + r, y + r);
        }
    }
    void Picture(const Image& img, const Rect& screen, Color tint) override {
        hash.Add(&img), hash.Add(img.Version()), hash.Add(screen), hash.Add(tint);
        real_.Touch(img);
        box.Add(screen.x, screen.y, screen.x + screen.width, screen.y + screen.height);
    }
    void FillRect(const Rect& screen, Color c) override {
        hash.Add(screen), hash.Add(c), hash.Add(uint64_t{7});
        box.Add(screen.x, screen.y, screen.x + screen.width, screen.y + screen.height);
    }
    void Text(std::string_view utf8, float x, float y, float pixelHeight, TextAlign align, Color c) override {
        hash.Add(utf8);
        hash.Add(x), hash.Add(y), hash.Add(pixelHeight), hash.Add(static_cast<uint64_t>(align)), hash.Add(c);
        // Whatever the alignment, the lines lie within their width of x and their height of y.
        const Vec2 size = real_.MeasureText(utf8, pixelHeight);
        box.Add(x - size.x - pixelHeight, y - size.y - pixelHeight, x + size.x + pixelHeight,
                y + size.y + pixelHeight);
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

void StaticPrefix::Draw(SdlDraw& d, const std::vector<Renderer*>& list, const Camera& cam, Color background,
                        size_t stillUnder) {
    const size_t n = list.size();
    std::vector<uint64_t> now(n);
    std::vector<int> age(n);
    std::vector<Box> boxes(n);
    std::unordered_map<uint64_t, int> ages;
    ages.reserve(n);
    HashTarget probe(d);
    for (size_t i = 0; i < n; ++i) {
        const Renderer& r = *list[i];
        probe.hash = {}, probe.box = {};
        probe.sheetsOnly = i < stillUnder;
        // Its place in the drawing order too, so the kept ones keep their order among themselves.
        probe.hash.Add(&r), probe.hash.Add(static_cast<uint64_t>(r.creationIndex));
        probe.hash.Add(static_cast<uint64_t>(r.LayerIndex()) << 32 | static_cast<uint32_t>(r.sortingOrder));
        probe.hash.Add(static_cast<uint64_t>(r.byDepth)), probe.hash.Add(r.depth);
        probe.hash.Add(uint64_t{probe.sheetsOnly});
        list[i]->Draw(probe, cam);
        now[i] = probe.hash.h;
        boxes[i] = probe.box;
        const auto was = ages_.find(now[i]);
        age[i] = was == ages_.end() ? 0 : std::min(was->second + 1, kGrowFrames);
        ages[now[i]] = age[i];
    }
    Hash setting;
    setting.Add(background),
        setting.Add(static_cast<uint64_t>(d.Width()) << 32 | static_cast<uint32_t>(d.Height()));

    // The kept picture: are all its renderers still there, drawing the same, and none of them over
    // something drawn anew behind it?
    std::vector<char> inKept(n, 0);
    bool keptValid = !kept_.empty() && setting.h == keptSetting_;
    size_t found = 0;
    if (keptValid) {
        for (size_t i = 0; i < n; ++i)
            if (std::binary_search(kept_.begin(), kept_.end(), now[i])) inKept[i] = 1, ++found;
        keptValid = found == kept_.size();
    }
    if (keptValid) {
        Cover drawn(d.Width(), d.Height());
        for (size_t i = 0; i < n && keptValid; ++i) {
            if (!inKept[i])
                drawn.Mark(boxes[i]);
            else if (drawn.Touches(boxes[i]))
                keptValid = false;
        }
    }
    // What a kept picture would hold now: renderers unchanged for `frames` frames (or kept and still
    // valid), less those over something drawn anew behind them.
    std::vector<char> plan(n, 0);
    auto planFor = [&](int frames) {
        Cover drawn(d.Width(), d.Height());
        size_t count = 0;
        for (size_t i = 0; i < n; ++i) {
            const bool steady = age[i] >= frames || (keptValid && inKept[i]);
            if (steady && !drawn.Touches(boxes[i])) {
                plan[i] = 1, ++count;
            } else {
                plan[i] = 0;
                drawn.Mark(boxes[i]);
            }
        }
        return count;
    };
    size_t planned = planFor(kGrowFrames);
    size_t gain = 0;
    for (size_t i = 0; i < n; ++i) gain += plan[i] && !inKept[i];

    size_t kept = 0;
    const std::vector<char>* taken = nullptr;
    if (keptValid && gain < kMinKept && d.Restore()) {
        kept = found, taken = &inKept;
    } else {
        if (planned < kMinKept) planned = planFor(kFirstFrames);
        if (planned >= kMinKept) {
            // Drawn into the new kept picture, it lands on screen too.
            d.SnapshotBegin(background);
            kept_.clear();
            for (size_t i = 0; i < n; ++i)
                if (plan[i]) list[i]->Draw(d, cam), kept_.push_back(now[i]);
            d.SnapshotEnd();
            std::sort(kept_.begin(), kept_.end());
            keptSetting_ = setting.h;
            kept = planned, taken = &plan;
            ++rebuilds_;
        } else {
            d.DropSnapshot();
            kept_.clear();
        }
    }
    lastKept_ = kept;
    for (size_t i = 0; i < n; ++i)
        if (!taken || !(*taken)[i]) list[i]->Draw(d, cam);
    ages_ = std::move(ages);
}
