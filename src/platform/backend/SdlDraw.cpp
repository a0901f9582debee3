#include "platform/backend/SdlDraw.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/Log.h"
#include "platform/ResourceFile.h"
#include "platform/Resources.h"
#include "platform/backend/SoftwareCopy.h"
#include "platform/backend/SpanBlit.h"

// Pictures are bytes r, g, b, a read as 32-bit words here and in the blitters: every phone ABI is
// little-endian, and so is the desktop.
static_assert(std::endian::native == std::endian::little, "the pixel words assume a little-endian CPU");

namespace {
// How long a picture read from a file keeps its texture without being drawn: 5 seconds. It comes
// back from its file when drawn again, so what a stage no longer shows leaves memory by itself.
constexpr int kIdleTextureFrames = 150;
// The texture side every OpenGL ES 2 phone the game targets supports.
constexpr int kPhoneTextureSide = 2048;

struct TextureSlot {
    SDL_Texture* tex = nullptr;  // made when first needed (a direct target rarely does)
    // Only when drawing straight into a surface; on a window its pixels are the texture's.
    std::unique_ptr<SpanPicture> spans;
    std::shared_ptr<bool> rendererAlive;
    const Image* owner = nullptr;  // the picture whose texture this is (alive as long as the slot)
    bool opaque = false;           // every pixel of the uploaded picture is opaque
    int lastUse = 0;
    ~TextureSlot() {
        if (tex && rendererAlive && *rendererAlive) SDL_DestroyTexture(tex);
    }
};

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

// Pictures keep bytes r, g, b, a; swapped red and blue, they are ARGB words.
uint32_t ArgbWord(uint32_t p) {
    return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
}

// A text line's picture (RGBA32, the pictures' byte order, or already ARGB8888) as direct-drawing
// spans.
std::unique_ptr<SpanPicture> SpansOf(const SDL_Surface* s) {
    const bool swap = s->format->format != SDL_PIXELFORMAT_ARGB8888;
    std::vector<uint32_t> argb(static_cast<size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            argb[static_cast<size_t>(y) * s->w + x] = swap ? ArgbWord(row[x]) : row[x];
    }
    return std::make_unique<SpanPicture>(std::move(argb), s->w, s->h);
}

std::vector<uint32_t> ArgbOf(const std::vector<uint32_t>& raw) {
    std::vector<uint32_t> argb(raw.size());
    std::transform(raw.begin(), raw.end(), argb.begin(), ArgbWord);
    return argb;
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        out.emplace_back(
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}
}  // namespace

SdlDraw::SdlDraw(SDL_Renderer* r, int width, int height)
    : r_(r), w_(width), h_(height), alive_(std::make_shared<bool>(true)) {
    SDL_RendererInfo info;
    const bool known = r && SDL_GetRendererInfo(r, &info) == 0;
    software_ = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    targets_ = known && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

namespace {
// SDL's software renderer scales a copy that reaches past the target's edge through a temporary
// surface as large as the whole copy: 64 MB, allocated and cleared every frame, for a dimming veil
// of 4000 x 4000 pixels. A copy larger than the screen is cut down to the whole source texels that
// show and the part of the screen they cover. SDL places the cut copy on whole pixels as it did
// the whole one, so a texel's edge may move by a pixel; smaller copies are left to SDL as they are.
void KeepOnScreen(SDL_Rect& src, SDL_FRect& dst, float w, float h) {
    if (src.w <= 0 || src.h <= 0 || dst.w * dst.h <= w * h) return;
    const float sx = dst.w / static_cast<float>(src.w), sy = dst.h / static_cast<float>(src.h);
    if (dst.x < 0) {
        const int skip = std::min(static_cast<int>(-dst.x / sx), src.w - 1);
        src.x += skip, src.w -= skip;
        dst.x += static_cast<float>(skip) * sx, dst.w -= static_cast<float>(skip) * sx;
    }
    if (dst.x + dst.w > w) {
        const int over = std::min(static_cast<int>((dst.x + dst.w - w) / sx), src.w - 1);
        src.w -= over, dst.w -= static_cast<float>(over) * sx;
    }
    if (dst.y < 0) {
        const int skip = std::min(static_cast<int>(-dst.y / sy), src.h - 1);
        src.y += skip, src.h -= skip;
        dst.y += static_cast<float>(skip) * sy, dst.h -= static_cast<float>(skip) * sy;
    }
    if (dst.y + dst.h > h) {
        const int over = std::min(static_cast<int>((dst.y + dst.h - h) / sy), src.h - 1);
        src.h -= over, dst.h -= static_cast<float>(over) * sy;
    }
}
}  // namespace

// Every edge lands on a whole pixel of the output (the window may scale the logical screen), once,
// here: left to SDL, its software renderer truncates a scaled float edge, GL covers the pixels whose
// centres fall inside, and the direct drawing of headless runs rounds - three placements a pixel
// apart. Rounded here, all three cover the same pixels and sample the same texels.
SDL_FRect SdlDraw::OnPixels(float x0, float y0, float x1, float y1) const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r_, &sx, &sy);
    const float X0 = std::round(x0 * sx), X1 = std::round(x1 * sx);
    const float Y0 = std::round(y0 * sy), Y1 = std::round(y1 * sy);
    if (!software_) {
        // A scaled copy's pixel centre can fall exactly on a texel edge; SDL's software stretch
        // steps in truncated fixed point and takes the texel before, so GL's rectangle sits a
        // 32nd of a pixel later to take the same one. Pixel coverage is unchanged.
        constexpr float kTie = 1.f / 32;
        return {(X0 + kTie) / sx, (Y0 + kTie) / sy, (X1 - X0) / sx, (Y1 - Y0) / sy};
    }
    // The software renderer truncates toward zero after scaling: a quarter pixel inward keeps a
    // product a hair below a whole number from landing a pixel short.
    auto in = [](float v) { return v + (v < 0 ? -0.25f : 0.25f); };
    return {in(X0) / sx, in(Y0) / sy, (X1 - X0 + 0.25f) / sx, (Y1 - Y0 + 0.25f) / sy};
}

void SdlDraw::Count(const void* texture, SDL_BlendMode blend) {
    ++counts_.commands;
    if (texture == batchTexture_ && blend == batchBlend_) return;
    ++counts_.batches;
    batchTexture_ = texture, batchBlend_ = blend;
}

Vec2 SdlDraw::Scale() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r_, &sx, &sy);
    if (!(sx > 0) || !(sy > 0)) sx = sy = 1;
    return {sx, sy};
}

void SdlDraw::LoadFont() {
    fontTried_ = true;
    if (!TTF_WasInit() && TTF_Init() != 0)
        Log::Write(std::string("Text: TTF_Init failed: ") + TTF_GetError());
    // The font travels with the game's resources (copied there at build time) so a phone reads it
    // from its package; the system copy is the fallback on a developer's machine.
    std::optional<std::string> file = Resources::FindFile("Fonts/DejaVuSans.ttf");
#ifndef __ANDROID__
    // A plain file is read by the text engine as it needs it, a stream per opened size, instead of
    // held whole (three quarters of a megabyte). A phone's package may keep the font compressed,
    // where reading here and there means inflating from the start: there it is held.
    if (file && ResourceFile::FromFiles()) {
        if (SDL_RWops* rw = SDL_RWFromFile(file->c_str(), "rb")) {
            SDL_RWclose(rw);
            fontFile_ = *file;
            return;
        }
    }
#endif
    std::optional<std::string> bytes = file ? ResourceFile::Read(*file) : std::nullopt;
    if (!bytes) {
        const char* system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        if (SDL_RWops* rw = SDL_RWFromFile(system, "rb")) {
            SDL_RWclose(rw);
            fontFile_ = system;
            return;
        }
    }
    if (bytes)
        fontBytes_ = *bytes;
    else
        Log::Write("Text: DejaVu Sans not found; texts will not be drawn");
}

SdlDraw::~SdlDraw() {
    if (snapshotTex_) SDL_DestroyTexture(snapshotTex_);
    for (auto& [k, e] : texts_) SDL_DestroyTexture(e.tex);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    *alive_ = false;
}

void* SdlDraw::SlotOf(const Image& img, bool needTexture) {
    auto slot = std::static_pointer_cast<TextureSlot>(img.texture);
    if (!slot || slot->rendererAlive != alive_) {
        slot = std::make_shared<TextureSlot>();
        slot->rendererAlive = alive_;
        slot->owner = &img;
        img.texture = slot;
        img.textureVersion = ~0ull;
        slots_.push_back(slot);
    }
    slot->lastUse = frame_;
    const bool stale = img.textureVersion != img.Version();
    const bool wantSpans =
        direct_ != nullptr && (stale || !slot->spans) && img.Width() <= SpanPicture::kMaxWidth;
    // A window's direct drawing reads the pixels of the software texture (as SDL would), so the
    // picture is held once.
    const bool borrow = windowTarget_ && software_;
    if (borrow && wantSpans) needTexture = true;
    const bool wantTexture = (needTexture && !slot->tex) || (stale && slot->tex);
    if (!wantSpans && !wantTexture) return slot.get();
    if (wantSpans && slot->spans) Finish();  // a queued sprite may still draw from the old spans
    std::vector<uint32_t> argb;
    if (wantTexture || (wantSpans && !borrow)) {
        const std::vector<uint32_t>& raw = img.Raw();
        argb = ArgbOf(raw);
        if (wantTexture) {
            if (!slot->tex) {
                // Phones' GLES2 drivers promise 2048 pixels a side, some no more: the art keeps within it.
                if (img.Width() > kPhoneTextureSide || img.Height() > kPhoneTextureSide)
                    Log::Once("Draw: a " + std::to_string(img.Width()) + "x" + std::to_string(img.Height()) +
                              " picture is larger than some phones' textures allow");
                // Streaming, a software texture's pixels can be read where they lie (SDL_LockTexture).
                slot->tex = SDL_CreateTexture(r_, TextureFormat(),
                                              borrow ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                              img.Width(), img.Height());
                if (slot->tex) SDL_SetTextureBlendMode(slot->tex, SDL_BLENDMODE_BLEND);
            }
            slot->opaque = std::all_of(raw.begin(), raw.end(), [](uint32_t p) { return (p >> 24) == 0xFFu; });
            // RGBA32 is the picture's own byte order.
            Uint32 format = 0;
            if (slot->tex && SDL_QueryTexture(slot->tex, &format, nullptr, nullptr, nullptr) == 0)
                SDL_UpdateTexture(slot->tex, nullptr,
                                  format == SDL_PIXELFORMAT_RGBA32 ? raw.data() : argb.data(),
                                  img.Width() * 4);
        }
    }
    if (wantSpans && borrow) {
        // The software renderer's texture is a surface in memory: locking it hands out its pixels,
        // which stay where they are until the texture goes (its spans go with it).
        void* pixels = nullptr;
        int pitch = 0;
        Uint32 format = 0;
        slot->spans.reset();
        if (slot->tex && SDL_QueryTexture(slot->tex, &format, nullptr, nullptr, nullptr) == 0 &&
            format == SDL_PIXELFORMAT_ARGB8888 && SDL_LockTexture(slot->tex, nullptr, &pixels, &pitch) == 0) {
            SDL_UnlockTexture(slot->tex);
            slot->spans = std::make_unique<SpanPicture>(static_cast<const uint32_t*>(pixels), pitch / 4,
                                                        img.Width(), img.Height());
        }
    } else if (wantSpans) {
        slot->spans = std::make_unique<SpanPicture>(std::move(argb), img.Width(), img.Height());
    }
    img.textureVersion = img.Version();
    // The texture is the one copy now; a picture from a file decodes again if anything reads it.
    if (img.Reloadable()) img.DropPixels();
    return slot.get();
}

SDL_Texture* SdlDraw::TextureOf(const Image& img) {
    return static_cast<TextureSlot*>(SlotOf(img, true))->tex;
}

void SdlDraw::Sprite(const SpriteAsset& s, float x, float y, float scaleX, float scaleY, float degrees,
                     Color tint) {
    if (!s.image || s.storedWidth <= 0 || s.storedHeight <= 0) return;
    float ax = std::fabs(scaleX), ay = std::fabs(scaleY);
    // The whole frame's box on screen, as if it were not trimmed...
    float pivotLeft = (scaleX < 0 ? static_cast<float>(s.width) - s.pivotX : s.pivotX) * ax;
    float pivotTop = (scaleY < 0 ? s.pivotY : static_cast<float>(s.height) - s.pivotY) * ay;
    const float frameX = x - pivotLeft, frameY = y - pivotTop;
    // ...and where its visible part lies in it (a mirrored frame mirrors the part's place too).
    const int offX = scaleX < 0 ? s.width - s.trimLeft - s.storedWidth : s.trimLeft;
    const int offY = scaleY < 0 ? s.height - s.trimTop - s.storedHeight : s.trimTop;
    SDL_FRect dst{frameX + static_cast<float>(offX) * ax, frameY + static_cast<float>(offY) * ay,
                  static_cast<float>(s.storedWidth) * ax, static_cast<float>(s.storedHeight) * ay};
    // Nothing of it on screen: no texture needed either.
    if (degrees == 0 && (dst.x >= static_cast<float>(w_) || dst.y >= static_cast<float>(h_) ||
                         dst.x + dst.w <= 0 || dst.y + dst.h <= 0))
        return;
    SDL_Rect src{s.x + s.trimLeft, s.y + s.trimTop, s.storedWidth, s.storedHeight};
    int flip = (scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scaleY < 0 ? SDL_FLIP_VERTICAL : 0);
    const bool pixelSize = std::fabs(ax - 1) < 1e-4f && std::fabs(ay - 1) < 1e-4f;
    const bool plainTint = Byte(tint.r) == 255 && Byte(tint.g) == 255 && Byte(tint.b) == 255;
    // SDL blends a window's sprite with extra alpha by another blitter: those are copies (below).
    if (direct_ && degrees == 0 && pixelSize && scaleY > 0 && plainTint &&
        (!windowTarget_ || Byte(tint.a) == 255)) {
        auto* slot = static_cast<TextureSlot*>(SlotOf(*s.image, windowTarget_));
        if (slot->spans) {
            Count(slot, SDL_BLENDMODE_BLEND);
            // Rounded as the whole frame would be, so a trimmed frame's pixels land where they did.
            spans_.Add(slot->spans.get(), src.x, src.y, src.w, src.h,
                       static_cast<int>(std::lround(frameX)) + offX,
                       static_cast<int>(std::lround(frameY)) + offY, scaleX < 0, Byte(tint.a));
            return;
        }
    }
    if (degrees != 0) {
        Finish();  // keep the drawing order
        SDL_Texture* tex = PrepareCopy(*s.image, tint);
        if (!tex) return;
        SDL_FPoint center{pivotLeft - static_cast<float>(offX) * ax,
                          pivotTop - static_cast<float>(offY) * ay};
        SDL_RenderCopyExF(r_, tex, &src, &dst, -degrees, &center, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    if (software_ && !pixelSize && flip == 0)
        KeepOnScreen(src, dst, static_cast<float>(w_), static_cast<float>(h_));
    if (pixelSize) {
        // Rounded as the direct drawing rounds the whole frame: the trimmed part sits on whole
        // pixels of it.
        const float left = std::round(frameX) + (dst.x - frameX), top = std::round(frameY) + (dst.y - frameY);
        dst = OnPixels(left, top, left + dst.w, top + dst.h);
    } else {
        // A stretched piece has its own edges rounded, so pieces that meet on the logical screen
        // (a nine-piece frame's) meet on the output too, at any scale.
        dst = OnPixels(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
    }
    if (CopiesDirect() && flip == 0) {
        auto* slot = static_cast<TextureSlot*>(SlotOf(*s.image, false));
        if (slot->spans) {
            Count(slot, SDL_BLENDMODE_BLEND);
            CopyDirect(*slot->spans, src, dst, tint);
            return;
        }
    }
    Finish();  // keep the drawing order
    SDL_Texture* tex = PrepareCopy(*s.image, tint);
    if (!tex) return;
    if (flip == 0)
        SDL_RenderCopyF(r_, tex, &src, &dst);
    else
        SDL_RenderCopyExF(r_, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

SDL_Texture* SdlDraw::PrepareCopy(const Image& img, Color tint) {
    SDL_Texture* tex = TextureOf(img);
    if (!tex) return nullptr;
    SDL_SetTextureColorMod(tex, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(tex, Byte(tint.a));
    queued_ = true;
    BlendFor(tex, img, tint);
    Count(img.texture.get(), SDL_BLENDMODE_BLEND);
    return tex;
}

// What SDL_RenderCopyF would draw on the software renderer, drawn here (SoftwareCopy.h) once what
// is queued before it has landed.
void SdlDraw::CopyDirect(const SpanPicture& picture, SDL_Rect src, const SDL_FRect& dst, Color tint) {
    Finish();
    if (queued_) SDL_RenderFlush(r_), queued_ = false;
    const SDL_Rect whole{0, 0, picture.Width(), picture.Height()};
    const SDL_FRect screen{0, 0, static_cast<float>(direct_->w), static_cast<float>(direct_->h)};
    if (!SDL_IntersectRect(&src, &whole, &src) || !SDL_HasIntersectionF(&dst, &screen)) return;
    // The software renderer truncates the rectangle to whole pixels (OnPixels placed it for that).
    const SDL_Rect on{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                      static_cast<int>(dst.h)};
    SoftwareCopy(picture, src, on, {Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)}, direct_,
                 windowTarget_ ? CopyOnto::Window : CopyOnto::Surface);
}

void SdlDraw::Picture(const Image& img, const Rect& screen, Color tint) {
    const SDL_FRect dst = OnPixels(screen.x, screen.y, screen.x + screen.width, screen.y + screen.height);
    if (CopiesDirect()) {
        auto* slot = static_cast<TextureSlot*>(SlotOf(img, false));
        if (slot->spans) {
            Count(slot, SDL_BLENDMODE_BLEND);
            CopyDirect(*slot->spans, {0, 0, img.Width(), img.Height()}, dst, tint);
            return;
        }
    }
    Finish();
    SDL_Texture* tex = PrepareCopy(img, tint);
    if (!tex) return;
    SDL_RenderCopyF(r_, tex, nullptr, &dst);
}

// An opaque picture drawn without translucency covers what lies under it, blended or not. Copied
// without blending, SDL's software renderer stretches it straight into the target instead of
// blending each pixel of it: a stage's backdrop, scaled over the whole screen, cost more than the
// rest of the frame. The pixels are the same (an opaque source pixel replaces the one beneath).
// GL keeps blending (its batches are counted as such): there the blending is not paid per pixel
// on the CPU.
void SdlDraw::BlendFor(SDL_Texture* tex, const Image& img, Color tint) {
    const auto* slot = static_cast<const TextureSlot*>(img.texture.get());
    const bool copy = software_ && slot && slot->opaque && Byte(tint.a) == 255;
    SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SdlDraw::FillRect(const Rect& screen, Color c) {
    Finish();
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_FRect dst = OnPixels(screen.x, screen.y, screen.x + screen.width, screen.y + screen.height);
    SDL_RenderFillRectF(r_, &dst);
    queued_ = true;
    Count(nullptr, SDL_BLENDMODE_BLEND);
}

void SdlDraw::Finish() {
    if (pendingClear_) {
        if (queued_) SDL_RenderFlush(r_), queued_ = false;
        const SDL_Rect all{0, 0, direct_->w, direct_->h};
        SDL_FillRect(direct_, &all, *pendingClear_);  // what SDL_RenderClear fills it with
        pendingClear_.reset();
    }
    if (spans_.Empty()) return;
    if (queued_) SDL_RenderFlush(r_), queued_ = false;
    spans_.Draw(direct_, DirectBlend());
}

void SdlDraw::SetWindowTarget(SDL_Surface* s) {
    windowTarget_ = true;
    if (s == direct_) return;
    Finish();
    direct_ = s;
    // The kept picture was kept the other way (a texture, or a copy of the window's pixels).
    hasSnapshot_ = false;
    if (s && snapshotTex_) SDL_DestroyTexture(snapshotTex_), snapshotTex_ = nullptr;
}

void SdlDraw::Clear(Color c) {
    Finish();
    if (CopiesDirect() && SDL_GetRenderTarget(r_) == nullptr) {
        // Filled when something is first drawn: a kept picture restored over the whole frame
        // (Restore) makes the fill needless.
        pendingClear_ = SDL_MapRGBA(direct_->format, Byte(c.r), Byte(c.g), Byte(c.b), 255);
    } else {
        SDL_SetRenderDrawColor(r_, Byte(c.r), Byte(c.g), Byte(c.b), 255);
        SDL_RenderClear(r_);
        queued_ = true;
    }
    if (SDL_GetRenderTarget(r_) == nullptr) counts_ = {};
    BreakBatch();
}

TTF_Font* SdlDraw::FontOf(int pixelHeight) {
    // Opened on the first text drawn or measured, so a first frame without text never waits for it.
    if (!fontTried_) LoadFont();
    if (fontBytes_.empty() && fontFile_.empty()) return nullptr;
    pixelHeight = std::clamp(pixelHeight, 4, 200);
    auto it = fonts_.find(pixelHeight);
    if (it != fonts_.end()) return it->second;
    SDL_RWops* rw = fontFile_.empty()
                        ? SDL_RWFromConstMem(fontBytes_.data(), static_cast<int>(fontBytes_.size()))
                        : SDL_RWFromFile(fontFile_.c_str(), "rb");
    // A point size of 0.85 × the wanted line height gives DejaVu Sans about that height.
    TTF_Font* f = TTF_OpenFontRW(rw, 1, std::max(4, static_cast<int>(std::lround(pixelHeight * 0.85))));
    if (!f) Log::Once(std::string("Text: cannot open font: ") + TTF_GetError());
    fonts_[pixelHeight] = f;
    return f;
}

SdlDraw::TextEntry* SdlDraw::LineTexture(const std::string& line, int size) {
    if (line.empty()) return nullptr;
    std::string key = std::to_string(size) + "|" + line;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* f = FontOf(size);
        if (!f) return nullptr;
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return nullptr;
        if (TextureFormat() != SDL_PIXELFORMAT_ARGB8888) {  // the pictures' format (TextureFormat)
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, TextureFormat(), 0);
            SDL_FreeSurface(s);
            s = converted;
            if (!s) return nullptr;
        }
        TextEntry e;
        e.tex = SDL_CreateTextureFromSurface(r_, s);
        e.w = s->w;
        e.h = s->h;
        if (CopiesDirect() && e.tex) e.spans = SpansOf(s);
        SDL_FreeSurface(s);
        if (!e.tex) return nullptr;
        SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        it = texts_.emplace(key, std::move(e)).first;
    }
    it->second.lastFrame = frame_;
    return &it->second;
}

// Texts are drawn with the font at the output's size (a 20-pixel text on a 1080-line screen is set
// in 30-pixel letters, not scaled up from 20-pixel ones), and measured as drawn.
Vec2 SdlDraw::MeasureText(std::string_view utf8, float pixelHeight) {
    const Vec2 k = Scale();
    int size = static_cast<int>(std::lround(pixelHeight * k.y));
    TTF_Font* f = FontOf(size);
    if (!f) return {};
    float w = 0;
    auto lines = Lines(utf8);
    for (auto& l : lines) {
        int lw = 0, lh = 0;
        if (!l.empty()) TTF_SizeUTF8(f, l.c_str(), &lw, &lh);
        w = std::max(w, static_cast<float>(lw));
    }
    return {w / k.x, static_cast<float>(TTF_FontLineSkip(f) * static_cast<int>(lines.size())) / k.y};
}

void SdlDraw::Text(std::string_view utf8, float x, float y, float pixelHeight, TextAlign align, Color c) {
    Finish();
    const Vec2 k = Scale();
    int size = static_cast<int>(std::lround(pixelHeight * k.y));
    TTF_Font* f = FontOf(size);
    if (!f) return;
    auto lines = Lines(utf8);
    float skip = static_cast<float>(TTF_FontLineSkip(f)) / k.y;
    float top = y - skip * static_cast<float>(lines.size()) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        TextEntry* e = LineTexture(lines[i], size);
        if (!e) continue;
        const float ew = static_cast<float>(e->w) / k.x, eh = static_cast<float>(e->h) / k.y;
        float lx = align == TextAlign::Left ? x : align == TextAlign::Right ? x - ew : x - ew / 2.f;
        // On whole output pixels, at the letters' own size (the texture is the output's): no
        // resampling blur, and the same pixels under both renderers.
        const float left = std::round(lx * k.x) / k.x;
        const float top1 = std::round((top + skip * static_cast<float>(i)) * k.y) / k.y;
        SDL_FRect dst = OnPixels(left, top1, left + ew, top1 + eh);
        if (CopiesDirect() && e->spans) {
            Count(e->tex, SDL_BLENDMODE_BLEND);
            CopyDirect(*e->spans, {0, 0, e->w, e->h}, dst, c);
            continue;
        }
        SDL_SetTextureColorMod(e->tex, Byte(c.r), Byte(c.g), Byte(c.b));
        SDL_SetTextureAlphaMod(e->tex, Byte(c.a));
        SDL_RenderCopyF(r_, e->tex, nullptr, &dst);
        queued_ = true;
        Count(e->tex, SDL_BLENDMODE_BLEND);
    }
}

int SdlDraw::EndFrame(int frame) {
    Finish();
    frame_ = frame;
    int released = 0;
    if (frame % 30 == 0)
        std::erase_if(slots_, [frame, &released](const std::weak_ptr<void>& w) {
            auto slot = std::static_pointer_cast<TextureSlot>(w.lock());
            if (!slot) return true;
            if (!slot->owner->Reloadable() || frame - slot->lastUse <= kIdleTextureFrames) return false;
            slot->owner->texture.reset();  // the slot goes with `slot`, at the end of this call
            ++released;
            return true;
        });
    if (frame % 60 != 0) return released;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame - it->second.lastFrame > 120) {
            SDL_DestroyTexture(it->second.tex);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    return released;
}

void SdlDraw::Touch(const Image& img) {
    if (auto* slot = static_cast<TextureSlot*>(img.texture.get())) slot->lastUse = frame_;
}

int SdlDraw::DropTextures() {
    Finish();
    int dropped = 0;
    for (const auto& w : slots_)
        if (auto slot = std::static_pointer_cast<TextureSlot>(w.lock()); slot && slot->tex) {
            SDL_DestroyTexture(slot->tex);
            slot->tex = nullptr;  // SlotOf uploads the picture again (decoding it if it must)
            if (slot->spans && slot->spans->Borrowed()) slot->spans.reset();
            ++dropped;
        }
    for (auto& [k, e] : texts_) SDL_DestroyTexture(e.tex);
    dropped += static_cast<int>(texts_.size());
    texts_.clear();
    if (snapshotTex_) {
        SDL_DestroyTexture(snapshotTex_);
        snapshotTex_ = nullptr;
        if (!direct_) hasSnapshot_ = false;
    }
    queued_ = false;
    return dropped;
}

void SdlDraw::Rebind(SDL_Renderer* r, int width, int height) {
    DropTextures();
    // Drawing queued on the old renderer went with it; a direct target's kept copy is plain memory.
    r_ = r;
    w_ = width;
    h_ = height;
    SDL_RendererInfo info;
    software_ = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlDraw::TargetsLost() {
    hasSnapshot_ = false;
}

void SdlDraw::ClearTargets() {
    std::fill(snapshotPx_.begin(), snapshotPx_.end(), 0u);
}

SdlDraw::Released SdlDraw::ReleaseUnused() {
    Finish();
    // Drawn in the last frame: marked with the frame before it (see EndFrame).
    const int recent = frame_ - 1;
    Released out;
    std::erase_if(slots_, [&](const std::weak_ptr<void>& w) {
        auto slot = std::static_pointer_cast<TextureSlot>(w.lock());
        if (!slot) return true;
        if (slot->lastUse >= recent || (!slot->tex && !slot->spans)) return false;
        if (slot->tex) SDL_DestroyTexture(slot->tex);
        slot->tex = nullptr;
        slot->spans.reset();
        ++out.textures;
        return false;
    });
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastFrame < recent) {
            SDL_DestroyTexture(it->second.tex);
            it = texts_.erase(it);
            ++out.texts;
        } else {
            ++it;
        }
    }
    return out;
}

void SdlDraw::SnapshotBegin(Color background) {
    Finish();
    hasSnapshot_ = false;
    if (direct_) return;    // the direct target is copied when the part is done
    if (!targets_) return;  // nothing is kept: every frame draws its back
    // At the output's size, drawn at the screen's scale: the kept part is the very pixels drawing it
    // on the screen gives, and it goes back on screen texel for pixel. (A picture of the logical
    // size would be drawn coarser and scaled up on any screen larger than 720 lines.)
    const Vec2 k = Scale();
    const int ow = static_cast<int>(std::lround(static_cast<float>(w_) * k.x)),
              oh = static_cast<int>(std::lround(static_cast<float>(h_) * k.y));
    int tw = 0, th = 0;
    if (snapshotTex_) SDL_QueryTexture(snapshotTex_, nullptr, nullptr, &tw, &th);
    if (!snapshotTex_ || tw != ow || th != oh) {
        if (snapshotTex_) SDL_DestroyTexture(snapshotTex_);
        snapshotTex_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, ow, oh);
        if (!snapshotTex_) return;
    }
    SDL_SetRenderTarget(r_, snapshotTex_);
    // A target starts at scale 1; the screen's scale is restored when drawing goes back to it.
    SDL_RenderSetScale(r_, k.x, k.y);
    Clear(background);
}

void SdlDraw::SnapshotEnd() {
    Finish();
    if (direct_) {
        if (queued_) SDL_RenderFlush(r_), queued_ = false;
        snapshotPx_.resize(static_cast<size_t>(direct_->w) * direct_->h);
        for (int y = 0; y < direct_->h; ++y)
            std::memcpy(&snapshotPx_[static_cast<size_t>(y) * direct_->w],
                        static_cast<const uint8_t*>(direct_->pixels) + y * direct_->pitch,
                        static_cast<size_t>(direct_->w) * 4);
        hasSnapshot_ = true;
        return;
    }
    if (!snapshotTex_ || SDL_GetRenderTarget(r_) != snapshotTex_) return;
    SDL_SetRenderTarget(r_, nullptr);
    BreakBatch();
    hasSnapshot_ = true;
    Restore();
}

bool SdlDraw::Restore() {
    if (direct_ && hasSnapshot_ && snapshotPx_.size() == static_cast<size_t>(direct_->w) * direct_->h)
        pendingClear_.reset();  // every pixel is about to be replaced
    Finish();
    if (!hasSnapshot_) return false;
    if (direct_) {
        if (snapshotPx_.size() != static_cast<size_t>(direct_->w) * direct_->h) return hasSnapshot_ = false;
        if (queued_) SDL_RenderFlush(r_), queued_ = false;
        for (int y = 0; y < direct_->h; ++y)
            std::memcpy(static_cast<uint8_t*>(direct_->pixels) + y * direct_->pitch,
                        &snapshotPx_[static_cast<size_t>(y) * direct_->w],
                        static_cast<size_t>(direct_->w) * 4);
        Count(&snapshotPx_, SDL_BLENDMODE_NONE);
        return true;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(snapshotTex_, nullptr, nullptr, &tw, &th);
    const Vec2 k = Scale();
    if (tw != static_cast<int>(std::lround(static_cast<float>(w_) * k.x)) ||
        th != static_cast<int>(std::lround(static_cast<float>(h_) * k.y)))
        return hasSnapshot_ = false;
    SDL_SetTextureBlendMode(snapshotTex_, SDL_BLENDMODE_NONE);
    // Placed as any copy is: texel for pixel over the picture the screen shows.
    const SDL_FRect all = OnPixels(0, 0, static_cast<float>(w_), static_cast<float>(h_));
    SDL_RenderCopyF(r_, snapshotTex_, nullptr, &all);
    queued_ = true;
    Count(snapshotTex_, SDL_BLENDMODE_NONE);
    return true;
}

void SdlDraw::DropSnapshot() {
    hasSnapshot_ = false;
}
