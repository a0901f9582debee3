#include "platform/backend/SdlDraw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/backend/SpanBlit.h"

namespace {
struct TextureSlot {
    SDL_Texture* tex = nullptr;
    std::unique_ptr<SpanPicture> spans;  // only when drawing straight into a surface
    std::shared_ptr<bool> rendererAlive;
    ~TextureSlot() {
        if (tex && rendererAlive && *rendererAlive) SDL_DestroyTexture(tex);
    }
};

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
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
    if (!TTF_WasInit() && TTF_Init() != 0)
        Log::Write(std::string("Text: TTF_Init failed: ") + TTF_GetError());
    // The font travels with the game's resources (copied there at build time) so a phone reads it
    // from its package; the system copy is the fallback on a developer's machine.
    std::optional<std::string> bytes = Resources::ReadText("Fonts/DejaVuSans.ttf");
    if (!bytes) {
        SDL_RWops* rw = SDL_RWFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "rb");
        if (rw) {
            Sint64 n = SDL_RWsize(rw);
            std::string b(static_cast<size_t>(std::max<Sint64>(0, n)), '\0');
            SDL_RWread(rw, b.data(), 1, b.size());
            SDL_RWclose(rw);
            bytes = b;
        }
    }
    if (bytes)
        fontBytes_ = *bytes;
    else
        Log::Write("Text: DejaVu Sans not found; texts will not be drawn");
}

SdlDraw::~SdlDraw() {
    for (auto& [k, e] : texts_) SDL_DestroyTexture(e.tex);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    *alive_ = false;
}

SDL_Texture* SdlDraw::TextureOf(const Image& img) {
    auto slot = std::static_pointer_cast<TextureSlot>(img.texture);
    if (!slot || slot->rendererAlive != alive_) {
        slot = std::make_shared<TextureSlot>();
        slot->rendererAlive = alive_;
        // ARGB8888 is the format SDL's software blitters have fast blending paths for.
        slot->tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.Width(),
                                      img.Height());
        if (!slot->tex) return nullptr;
        SDL_SetTextureBlendMode(slot->tex, SDL_BLENDMODE_BLEND);
        img.texture = slot;
        img.textureVersion = ~0ull;
    }
    if (img.textureVersion != img.Version()) {
        // Pictures keep bytes r, g, b, a; swap red and blue into ARGB words.
        std::vector<uint32_t> argb(img.Raw().size());
        for (size_t i = 0; i < argb.size(); ++i) {
            uint32_t p = img.Raw()[i];
            argb[i] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        }
        SDL_UpdateTexture(slot->tex, nullptr, argb.data(), img.Width() * 4);
        slot->spans = direct_ ? std::make_unique<SpanPicture>(argb, img.Width(), img.Height()) : nullptr;
        img.textureVersion = img.Version();
    }
    return slot->tex;
}

void SdlDraw::Sprite(const SpriteAsset& s, float x, float y, float scaleX, float scaleY, float degrees,
                     Color tint) {
    SDL_Texture* tex = TextureOf(*s.image);
    if (!tex || s.width <= 0 || s.height <= 0) return;
    float ax = std::fabs(scaleX), ay = std::fabs(scaleY);
    SDL_FRect dst;
    dst.w = static_cast<float>(s.width) * ax;
    dst.h = static_cast<float>(s.height) * ay;
    float pivotLeft = (scaleX < 0 ? static_cast<float>(s.width) - s.pivotX : s.pivotX) * ax;
    float pivotTop = (scaleY < 0 ? s.pivotY : static_cast<float>(s.height) - s.pivotY) * ay;
    dst.x = x - pivotLeft;
    dst.y = y - pivotTop;
    SDL_Rect src{s.x, s.y, s.width, s.height};
    SDL_SetTextureColorMod(tex, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(tex, Byte(tint.a));
    int flip = (scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) | (scaleY < 0 ? SDL_FLIP_VERTICAL : 0);
    const bool pixelSize = std::fabs(ax - 1) < 1e-4f && std::fabs(ay - 1) < 1e-4f;
    const bool plainTint = Byte(tint.r) == 255 && Byte(tint.g) == 255 && Byte(tint.b) == 255;
    if (direct_ && degrees == 0 && pixelSize && scaleY > 0 && plainTint) {
        auto* slot = static_cast<TextureSlot*>(s.image->texture.get());
        if (slot && slot->spans) {
            if (queued_) SDL_RenderFlush(r_), queued_ = false;  // keep the drawing order
            slot->spans->Blit(direct_, s.x, s.y, s.width, s.height, static_cast<int>(std::lround(dst.x)),
                              static_cast<int>(std::lround(dst.y)), scaleX < 0, Byte(tint.a));
            return;
        }
    }
    queued_ = true;
    if (degrees == 0 && flip == 0) {
        SDL_RenderCopyF(r_, tex, &src, &dst);
    } else {
        SDL_FPoint center{pivotLeft, pivotTop};
        SDL_RenderCopyExF(r_, tex, &src, &dst, -degrees, &center, static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlDraw::Picture(const Image& img, const Rect& screen, Color tint) {
    SDL_Texture* tex = TextureOf(img);
    if (!tex) return;
    SDL_SetTextureColorMod(tex, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(tex, Byte(tint.a));
    SDL_FRect dst{screen.x, screen.y, screen.width, screen.height};
    SDL_RenderCopyF(r_, tex, nullptr, &dst);
    queued_ = true;
}

void SdlDraw::FillRect(const Rect& screen, Color c) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_FRect dst{screen.x, screen.y, screen.width, screen.height};
    SDL_RenderFillRectF(r_, &dst);
    queued_ = true;
}

void SdlDraw::Clear(Color c) {
    SDL_SetRenderDrawColor(r_, Byte(c.r), Byte(c.g), Byte(c.b), 255);
    SDL_RenderClear(r_);
    queued_ = true;
}

TTF_Font* SdlDraw::FontOf(int pixelHeight) {
    if (fontBytes_.empty()) return nullptr;
    pixelHeight = std::clamp(pixelHeight, 4, 200);
    auto it = fonts_.find(pixelHeight);
    if (it != fonts_.end()) return it->second;
    SDL_RWops* rw = SDL_RWFromConstMem(fontBytes_.data(), static_cast<int>(fontBytes_.size()));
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
        TextEntry e;
        e.tex = SDL_CreateTextureFromSurface(r_, s);
        e.w = s->w;
        e.h = s->h;
        SDL_FreeSurface(s);
        if (!e.tex) return nullptr;
        SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        it = texts_.emplace(key, e).first;
    }
    it->second.lastFrame = frame_;
    return &it->second;
}

Vec2 SdlDraw::MeasureText(std::string_view utf8, float pixelHeight) {
    int size = static_cast<int>(std::lround(pixelHeight));
    TTF_Font* f = FontOf(size);
    if (!f) return {};
    float w = 0;
    auto lines = Lines(utf8);
    for (auto& l : lines) {
        int lw = 0, lh = 0;
        if (!l.empty()) TTF_SizeUTF8(f, l.c_str(), &lw, &lh);
        w = std::max(w, static_cast<float>(lw));
    }
    return {w, static_cast<float>(TTF_FontLineSkip(f) * static_cast<int>(lines.size()))};
}

void SdlDraw::Text(std::string_view utf8, float x, float y, float pixelHeight, TextAlign align, Color c) {
    int size = static_cast<int>(std::lround(pixelHeight));
    TTF_Font* f = FontOf(size);
    if (!f) return;
    auto lines = Lines(utf8);
    float skip = static_cast<float>(TTF_FontLineSkip(f));
    float top = y - skip * static_cast<float>(lines.size()) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        TextEntry* e = LineTexture(lines[i], size);
        if (!e) continue;
        float lx = align == TextAlign::Left ? x : align == TextAlign::Right ? x - e->w : x - e->w / 2.f;
        SDL_FRect dst{std::round(lx), std::round(top + skip * static_cast<float>(i)),
                      static_cast<float>(e->w), static_cast<float>(e->h)};
        SDL_SetTextureColorMod(e->tex, Byte(c.r), Byte(c.g), Byte(c.b));
        SDL_SetTextureAlphaMod(e->tex, Byte(c.a));
        SDL_RenderCopyF(r_, e->tex, nullptr, &dst);
        queued_ = true;
    }
}

void SdlDraw::EndFrame(int frame) {
    frame_ = frame;
    if (frame % 60 != 0) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame - it->second.lastFrame > 120) {
            SDL_DestroyTexture(it->second.tex);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}
