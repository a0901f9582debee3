#pragma once
// Drawing on an SDL renderer: shared by the window backend and the headless one (which renders
// into an offscreen surface with SDL's software renderer), so both draw the same pixels.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Draw.h"

class SdlDraw : public DrawTarget {
public:
    SdlDraw(SDL_Renderer* r, int width, int height);
    ~SdlDraw() override;
    void SetSize(int width, int height) { w_ = width, h_ = height; }
    // Offscreen drawing: plain sprites go straight into this ARGB8888 surface (see SpanBlit.h).
    void SetDirectTarget(SDL_Surface* s) { direct_ = s; }
    void Sprite(const SpriteAsset& s, float x, float y, float scaleX, float scaleY, float degrees,
                Color tint) override;
    void Picture(const Image& img, const Rect& screen, Color tint) override;
    void FillRect(const Rect& screen, Color c) override;
    void Text(std::string_view utf8, float x, float y, float pixelHeight, TextAlign align, Color c) override;
    Vec2 MeasureText(std::string_view utf8, float pixelHeight) override;
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    void Clear(Color c);
    // Drops text pictures not drawn for a while, and the textures of pictures from files not drawn
    // for 5 seconds; returns how many textures went.
    int EndFrame(int frame);
    // Counts the picture as drawn this frame (kept while it sits in a cached layer).
    void Touch(const Image& img);

    // A picture of the frame as drawn so far, to start the next frames from while what lies under
    // it does not change. SnapshotBegin before the first drawing of the part (it may redirect the
    // drawing), SnapshotEnd after its last (the part is on screen then); Restore draws it again.
    void SnapshotBegin(Color background);
    void SnapshotEnd();
    bool Restore();
    void DropSnapshot();

private:
    // The backend's copy of a picture (a TextureSlot): an SDL texture when needTexture, the
    // direct-drawing spans when there is a direct target.
    void* SlotOf(const Image& img, bool needTexture);
    SDL_Texture* TextureOf(const Image& img);
    void LoadFont();
    // Output pixels per logical pixel (SDL's logical-size scale; 1 when drawing pixel for pixel).
    Vec2 Scale() const;
    TTF_Font* FontOf(int pixelHeight);
    struct TextEntry {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0, lastFrame = 0;
    };
    TextEntry* LineTexture(const std::string& line, int size);

    SDL_Renderer* r_;
    int w_, h_;
    std::shared_ptr<bool> alive_;
    std::string fontBytes_;
    bool fontTried_ = false;
    std::vector<std::weak_ptr<void>> slots_;  // every texture made, for letting idle ones go
    std::map<int, TTF_Font*> fonts_;
    std::map<std::string, TextEntry> texts_;
    int frame_ = 0;
    SDL_Surface* direct_ = nullptr;
    SDL_Texture* snapshotTex_ = nullptr;  // window: the part drawn into a texture
    std::vector<uint32_t> snapshotPx_;    // direct target: a copy of its pixels
    bool hasSnapshot_ = false;
    bool software_ = false;  // SDL's software renderer (headless, or a window without a GPU)
    bool queued_ = false;    // SDL has drawing queued that must land before a direct write
};
