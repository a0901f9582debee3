// The kept picture of the frame's unchanged back never shows anything stale: frame after frame, and
// after whatever changes, the picture equals the same frames drawn whole. And it is worth keeping:
// a sprite that animates in the middle of the frame does not make it be drawn anew again and again.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/App.h"
#include "platform/Backdrop.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Platform.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextMesh.h"
#include "platform/World.h"
#include "platform/backend/SystemEvents.h"

namespace {
std::shared_ptr<SpriteAsset> Tile(Color c, std::string name = {}) {
    auto img = std::make_shared<Image>(96, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x) img->SetPixel(x, y, x + y < 20 ? Color{0, 0, 0, 0} : c);
    auto s = SpriteAsset::Create(img);
    s->name = std::move(name);
    return s;
}

// A small stage: floor tiles, a blinking sprite and an animated one among them, a text, more tiles
// in front, and a full-screen veil over it all.
struct Stage {
    std::unique_ptr<Platform> p;
    std::filesystem::path dir;
    std::vector<SpriteRenderer*> tiles;
    SpriteRenderer* blinker = nullptr;
    SpriteRenderer* animated = nullptr;
    TextMesh* text = nullptr;
    SpriteRenderer* veil = nullptr;
    std::shared_ptr<SpriteAsset> looks[2], frames[2];

    // keep: with the kept picture, and in a window its sprites written straight into it; without,
    // every frame drawn whole by SDL.
    explicit Stage(bool keep, bool window = false) {
        static int counter = 0;
        dir = std::filesystem::temp_directory_path() /
              ("stonecrawl-kept-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir);
        PlatformOptions o;
        o.headless = true;
        o.dataDir = dir.string();
        o.seed = 1;
        o.audio = false;
        o.keepStaticBack = keep;
        if (window) {
            // A window without a GPU, on SDL's own window system: the XRGB8888 picture of a desktop's.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
            o.headless = false;
            o.renderer = "software";
            o.fixedStep = true;
            o.windowDirect = keep;
        }
        p = std::make_unique<Platform>(o);
        auto floor = Tile({0.6f, 0.5f, 0.3f, 1});
        for (int i = 0; i < 40; ++i) tiles.push_back(Add(floor, i < 20 ? "Floors" : "Roof", i));
        looks[0] = Tile({0.9f, 0.2f, 0.2f, 1}), looks[1] = Tile({0.2f, 0.2f, 0.9f, 0.7f});
        frames[0] = Tile({0.2f, 0.9f, 0.2f, 1}, "Sheet#0"),
        frames[1] = Tile({0.9f, 0.9f, 0.2f, 1}, "Sheet#1");
        blinker = Add(looks[0], "Walls", 0);
        animated = Add(frames[0], "Walls", 1);
        text = World::Current().Create("Text")->AddComponent<TextMesh>();
        text->text = "Level 8";
        text->sortingLayer = "Walls";
        text->sortingOrder = 2;
        veil = Add(Tile({0, 0, 0, 0.6f}), "GUI", 0);
        veil->gameObject->localScale = {20, 20, 1};
    }
    ~Stage() {
        p.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    SpriteRenderer* Add(std::shared_ptr<SpriteAsset> s, const char* layer, int i) {
        GameObject* o = World::Current().Create("s");
        o->localPosition = {-5.f + static_cast<float>(i % 10) * 0.9f,
                            -2.5f + static_cast<float>(i / 10) * 1.2f, 0};
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->sprite = std::move(s);
        sr->sortingLayer = layer;
        return sr;
    }
    std::vector<uint32_t> Picture() {
        auto img = p->Capture();
        std::vector<uint32_t> px = img->Raw();
        px.push_back(static_cast<uint32_t>(img->Width()));
        return px;
    }
};

// Runs `frames` frames, `step(stage, frame)` before each, and returns the pictures of the frames
// from `from` on (and, through `redrawn`, how many of them drew their kept picture anew).
std::vector<std::vector<uint32_t>> RunStage(bool keep, int frames, int from,
                                            const std::function<void(Stage&, int)>& step,
                                            int* redrawn = nullptr, bool window = false) {
    Stage s(keep, window);
    std::vector<std::vector<uint32_t>> out;
    for (int f = 0; f < frames; ++f) {
        step(s, f);
        s.p->Frame();
        if (f < from) continue;
        out.push_back(s.Picture());
        if (redrawn) *redrawn += s.p->LastDrawCounts().keptRedrawn;
    }
    return out;
}

struct Case {
    const char* name;
    std::function<void(Stage&, int)> step;
};

void ExpectAsDrawnWhole(const Case& c, int frames = 70, int from = 1, bool window = false) {
    const auto whole = RunStage(false, frames, from, c.step, nullptr, window);
    const auto kept = RunStage(true, frames, from, c.step, nullptr, window);
    ASSERT_EQ(whole.size(), kept.size());
    for (size_t k = 0; k < whole.size(); ++k)
        ASSERT_TRUE(whole[k] == kept[k]) << c.name << ": frame " << k + from << " differs";
}
}  // namespace

TEST(KeptPicture, EveryFrameIsTheFrameDrawnWhole) {
    const Case cases[] = {
        {"standing still", [](Stage&, int) {}},
        {"a sprite blinking every other frame", [](Stage& s, int f) { s.blinker->sprite = s.looks[f % 2]; }},
        {"a tile of the back moved once it is kept",
         [](Stage& s, int f) {
             if (f == 50) s.tiles[3]->gameObject->localPosition.x += 0.05f;
         }},
        {"a text changed", [](Stage& s, int f) { s.text->text = f < 45 ? "Level 8" : "Niveau 8"; }},
        {"the screen resized",
         [](Stage&, int f) {
             if (f == 45) SystemEvents::SizeChanged(960, 720);
         }},
        {"the device reset",
         [](Stage&, int f) {
             if (f == 45) SystemEvents::DeviceReset();
         }},
        {"the targets reset",
         [](Stage&, int f) {
             if (f == 45) SystemEvents::TargetsReset();
         }},
    };
    for (const Case& c : cases) ExpectAsDrawnWhole(c);
}

TEST(KeptPicture, AnAnimatedSpriteDoesNotMakeItBeDrawnAgainAndAgain) {
    int redrawn = 0;
    RunStage(
        true, 120, 40, [](Stage& s, int f) { s.blinker->sprite = s.looks[(f / 2) % 2]; }, &redrawn);
    EXPECT_EQ(redrawn, 0);
    // The back in front of it is kept too, once it has stood still for a while.
    Stage s(true);
    for (int f = 0; f < 80; ++f) s.blinker->sprite = s.looks[f % 2], s.p->Frame();
    EXPECT_GE(s.p->LastDrawCounts().kept, 20);
}

// Under a full-screen screen the paused world's animations stand still, in one kept picture.
TEST(KeptPicture, UnderAScreenTheAnimationsStandStill) {
    int redrawn = 0;
    const auto pictures = RunStage(
        true, 120, 60,
        [](Stage& s, int f) {
            Backdrop::HoldUnder(s.veil);
            s.animated->sprite = s.frames[(f / 3) % 2];
        },
        &redrawn);
    EXPECT_EQ(redrawn, 0);
    for (const auto& p : pictures) ASSERT_TRUE(p == pictures.front());
}

// Anything else that changes under the screen is drawn at once, and so is what the screen leaves.
TEST(KeptPicture, UnderAScreenEveryOtherChangeShows) {
    auto held = [](Stage& s, int f, int until = 1000) {
        if (f < until) Backdrop::HoldUnder(s.veil);
    };
    const Case cases[] = {
        {"a text changed (a new language)",
         [held](Stage& s, int f) {
             held(s, f);
             s.text->text = f < 50 ? "Level 8" : "Niveau 8";
         }},
        {"a sprite's looks changed (a worn item)",
         [held](Stage& s, int f) {
             held(s, f);
             s.blinker->sprite = s.looks[f < 50 ? 0 : 1];
         }},
        {"a sheet's frame moved",
         [held](Stage& s, int f) {
             held(s, f);
             if (f == 50) s.animated->gameObject->localPosition.y += 0.1f;
         }},
        {"the screen resized",
         [held](Stage& s, int f) {
             held(s, f);
             if (f == 50) SystemEvents::SizeChanged(960, 720);
         }},
        {"the device reset",
         [held](Stage& s, int f) {
             held(s, f);
             if (f == 50) SystemEvents::DeviceReset();
         }},
        {"the screen closed after the animation went on",
         [held](Stage& s, int f) {
             held(s, f, 50);
             if (f == 45) s.animated->sprite = s.frames[1];
         }},
    };
    for (const Case& c : cases) ExpectAsDrawnWhole(c, 70, 50);
}

// In a window without a GPU the plain sprites are written straight into the window's picture and
// the rest is SDL's: frame after frame, standing or with the whole stage moving under the view,
// that picture is the one SDL draws when it draws every frame whole.
TEST(KeptPicture, InASoftwareWindowEveryFrameIsSdlsWholeDrawing) {
    const int rate = App::TargetFrameRate();
    App::SetTargetFrameRate(1000);  // no waiting between frames
    // Without the veil over everything, whose dimming would hide a level's difference beneath it.
    auto bare = [](Stage& s) { s.veil->enabled = false; };
    const Case cases[] = {
        {"standing still under the veil", [](Stage&, int) {}},
        {"standing still", [bare](Stage& s, int) { bare(s); }},
        {"a sprite blinking every other frame",
         [bare](Stage& s, int f) {
             bare(s);
             s.blinker->sprite = s.looks[f % 2];
         }},
        {"the stage moving under the view",
         [bare](Stage& s, int f) {
             bare(s);
             for (SpriteRenderer* t : s.tiles) t->gameObject->localPosition.x -= f < 40 ? 0.023f : 0;
             s.blinker->sprite = s.looks[1];
             s.blinker->gameObject->localPosition.y += 0.017f;
         }},
        {"a text changed",
         [bare](Stage& s, int f) {
             bare(s);
             s.text->text = f < 45 ? "Level 8" : "Niveau 8";
         }},
        {"the device reset",
         [bare](Stage& s, int f) {
             bare(s);
             if (f == 45) SystemEvents::DeviceReset();
         }},
    };
    for (const Case& c : cases) ExpectAsDrawnWhole(c, 70, 1, true);
    App::SetTargetFrameRate(rate);
}
