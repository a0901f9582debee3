#pragma once
// Drawing on an SDL renderer: shared by the window backend and the headless one (which renders
// into an offscreen surface with SDL's software renderer), so both draw the same pixels.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Draw.h"
#include "platform/DrawCounts.h"
#include "platform/backend/SpanQueue.h"

class SdlDraw : public DrawTarget {
public:
    SdlDraw(SDL_Renderer* r, int width, int height);
    ~SdlDraw() override;
    void SetSize(int width, int height) { w_ = width, h_ = height; }
    // Offscreen drawing: plain sprites go straight into this ARGB8888 surface (see SpanBlit.h).
    void SetDirectTarget(SDL_Surface* s) { Finish(), direct_ = s; }
    // A software window's own picture (XRGB8888, pixel for pixel with the logical screen), or
    // nullptr when it is not (a scaled window): plain sprites are written straight into it, with
    // the arithmetic of the SDL blitter they would take (SpanBlit.h), so the picture is the same.
    // The pictures' textures stay SDL's, and the direct drawing reads their pixels.
    void SetWindowTarget(SDL_Surface* s);
    void Sprite(const SpriteAsset& s, float x, float y, float scaleX, float scaleY, float degrees,
                Color tint) override;
    void Picture(const Image& img, const Rect& screen, Color tint) override;
    void FillRect(const Rect& screen, Color c) override;
    void Text(std::string_view utf8, float x, float y, float pixelHeight, TextAlign align, Color c) override;
    Vec2 MeasureText(std::string_view utf8, float pixelHeight) override;
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void Clear(Color c);
    // Lands what is still queued for the direct target (before its pixels are read or shown).
    void Finish();
    // Drops text pictures not drawn for a while, and the textures of pictures from files not drawn
    // for 5 seconds; returns how many textures went.
    int EndFrame(int frame);
    // Counts the picture as drawn this frame (kept while it sits in a cached layer).
    void Touch(const Image& img);

    // The renderer's device was lost (or is replaced): every texture goes, and each is made again
    // from its picture when next drawn. Returns how many went.
    int DropTextures();
    // Draws on another renderer from now on, at this size; the textures of the old one are dropped
    // first, so the caller destroys the old renderer after this.
    void Rebind(SDL_Renderer* r, int width, int height);
    // What was drawn into target textures is gone: the kept picture of the frame is drawn anew.
    void TargetsLost();
    // Empties the kept picture as a reset empties a GPU's target textures (a direct target keeps it
    // in plain memory, which no reset touches: the headless display makes the loss real this way).
    void ClearTargets();
    // Short of memory: lets go of the textures of pictures and texts not drawn in the last frame,
    // made again if drawn later. Counts what went.
    struct Released {
        int textures = 0, texts = 0;
    };
    Released ReleaseUnused();

    // A picture of the frame as drawn so far, to start the next frames from while what lies under
    // it does not change. SnapshotBegin before the first drawing of the part (it may redirect the
    // drawing), SnapshotEnd after its last (the part is on screen then); Restore draws it again.
    void SnapshotBegin(Color background);
    void SnapshotEnd();
    bool Restore();
    void DropSnapshot();
    // Since the last Clear (the frame's start).
    const DrawCounts& Counts() const { return counts_; }

private:
    // The backend's copy of a picture (a TextureSlot): an SDL texture when needTexture, the
    // direct-drawing spans when there is a direct target.
    void* SlotOf(const Image& img, bool needTexture);
    // ARGB8888 on a window: the format SDL's software blitters blend fastest, with SIMD on x86.
    // RGBA32 when drawing into a surface (headless): SDL 2's x86 blitter for an untinted ARGB copy
    // onto ARGB (MMX) rounds 1-2 levels below its portable C one, which an arm64 CPU runs, so the
    // same frame would differ between the two CPUs; RGBA32 onto ARGB takes the portable path on both.
    void BlendFor(SDL_Texture* tex, const Image& img, Color tint);
    Uint32 TextureFormat() const {
        return direct_ && !windowTarget_ ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_ARGB8888;
    }
    SpanBlend DirectBlend() const { return windowTarget_ ? SpanBlend::Truncated : SpanBlend::Rounded; }
    // Stretched, tinted and faded copies and texts drawn here with the software renderer's own
    // arithmetic for the target (SoftwareCopy.h).
    bool CopiesDirect() const { return direct_ != nullptr; }
    SDL_Texture* TextureOf(const Image& img);
    // The picture's texture, tinted and blended for a copy that SDL draws, the copy counted.
    SDL_Texture* PrepareCopy(const Image& img, Color tint);
    // Draws on the direct target what SDL_RenderCopyF(src, dst) with this tint would draw there.
    void CopyDirect(const SpanPicture& picture, SDL_Rect src, const SDL_FRect& dst, Color tint);
    void LoadFont();
    // Output pixels per logical pixel (SDL's logical-size scale; 1 when drawing pixel for pixel).
    Vec2 Scale() const;
    TTF_Font* FontOf(int pixelHeight);
    struct TextEntry {
        SDL_Texture* tex = nullptr;
        std::unique_ptr<SpanPicture> spans;  // its pixels, when there is a direct target
        int w = 0, h = 0, lastFrame = 0;
    };
    TextEntry* LineTexture(const std::string& line, int size);
    // The rectangle to hand SDL for logical-screen edges x0..x1, y0..y1 (see SdlDraw.cpp).
    SDL_FRect OnPixels(float x0, float y0, float x1, float y1) const;
    // One command on this texture (a picture's slot, a text line; nullptr: a fill).
    void Count(const void* texture, SDL_BlendMode blend);
    void BreakBatch() { batchTexture_ = &counts_; }

    SDL_Renderer* r_;
    int w_, h_;
    std::shared_ptr<bool> alive_;
    std::string fontBytes_;  // the font held whole, or...
    std::string fontFile_;   // ...read from its file as the text engine needs it
    bool fontTried_ = false;
    std::vector<std::weak_ptr<void>> slots_;  // every texture made, for letting idle ones go
    std::map<int, TTF_Font*> fonts_;
    std::map<std::string, TextEntry> texts_;
    int frame_ = 0;
    SDL_Surface* direct_ = nullptr;
    bool windowTarget_ = false;           // direct_, when set, is a software window's picture
    SDL_Texture* snapshotTex_ = nullptr;  // window: the part drawn into a texture
    std::vector<uint32_t> snapshotPx_;    // direct target: a copy of its pixels
    bool hasSnapshot_ = false;
    bool software_ = false;               // SDL's software renderer (headless, or a window without a GPU)
    bool targets_ = false;                // the renderer draws into textures (the kept picture needs it)
    bool queued_ = false;                 // SDL has drawing queued that must land before a direct write
    std::optional<Uint32> pendingClear_;  // the direct target's fill for the frame, not made yet
    SpanQueue spans_;                     // direct sprites not yet on the target (SpanQueue.h)
    DrawCounts counts_;
    const void* batchTexture_ = &counts_;  // no texture yet (nullptr is the fills')
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
};
