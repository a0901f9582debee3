#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "support/TestPlatform.h"

namespace {
std::shared_ptr<SpriteAsset> Solid(Color c) {
    auto img = std::make_shared<Image>(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) img->SetPixel(x, y, c);
    return SpriteAsset::Create(img);
}

SpriteRenderer* Square(const char* name, Color c, const char* layer, int order) {
    GameObject* o = World::Current().Create(name);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = Solid(c);
    sr->sortingLayer = layer;
    sr->sortingOrder = order;
    return sr;
}

// The colour at the centre of the screen, where every test square lies.
uint32_t Centre(Platform& p) {
    p.Frame();
    auto img = p.Capture();
    return img->GetRaw(img->Width() / 2, img->Height() / 2) & 0xFFFFFF;
}
constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;  // bytes r, g, b
}  // namespace

TEST(DrawOrder, LayerThenOrderThenCreation) {
    TestPlatform p;
    // Created front-to-back on purpose: creation order alone would give the wrong answer.
    SpriteRenderer* gui = Square("gui", {0, 0, 1, 1}, "GUI", -5);
    SpriteRenderer* high = Square("high", {0, 1, 0, 1}, "Sprites", 10);
    SpriteRenderer* low = Square("low", {1, 0, 0, 1}, "Sprites", 2);
    EXPECT_EQ(Centre(*p), kBlue);  // GUI is in front of Sprites whatever the order
    gui->enabled = false;
    EXPECT_EQ(Centre(*p), kGreen);  // within a layer, the higher order wins
    low->sortingOrder = 10;
    EXPECT_EQ(Centre(*p), kRed);  // equal order: the later-created one is drawn last
    high->gameObject->SetActive(false);
    low->sortingLayer = "Floors";
    EXPECT_EQ(Centre(*p), kRed);
    Square("roof", {0, 1, 0, 1}, "Roof", -100);
    EXPECT_EQ(Centre(*p), kGreen);  // Roof above Floors
}

TEST(DrawOrder, TintAndAlphaBlendOverWhatIsBehind) {
    TestPlatform p;
    Square("back", {1, 1, 1, 1}, "Floors", 0);
    SpriteRenderer* front = Square("front", {1, 1, 1, 1}, "Sprites", 0);
    front->color = {0, 0, 0, 0.5f};
    p->Frame();
    uint32_t c = p->Capture()->GetRaw(640, 360);
    int r = c & 255;
    EXPECT_NEAR(r, 128, 3);
}

TEST(DrawOrder, PixelSizedSpritesLandWhereTheirPivotSaysMirroredOrNot) {
    TestPlatform p;
    // 20 x 10: left half red, right half green, the last column half-transparent blue.
    auto img = std::make_shared<Image>(20, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            img->SetPixel(x, y,
                          x == 19  ? Color(0, 0, 1, 0.5f)
                          : x < 10 ? Color(1, 0, 0, 1)
                                   : Color(0, 1, 0, 1));
    GameObject* o = World::Current().Create("s");
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = SpriteAsset::Create(img, {0, 0});  // pivot at the lower-left corner
    // Pivot at the screen centre: the picture spans x 640..659, y 350..359.
    p->Frame();
    auto shot = p->Capture();
    EXPECT_EQ(shot->GetRaw(641, 355) & 0xFFFFFF, 0x0000FFu);  // red
    EXPECT_EQ(shot->GetRaw(650, 355) & 0xFFFFFF, 0x00FF00u);  // green
    uint32_t edge = shot->GetRaw(659, 355);
    EXPECT_NEAR(static_cast<int>((edge >> 16) & 255), 128, 3);  // half blue over the dark background
    EXPECT_EQ(shot->GetRaw(641, 349) & 0xFFFFFF, 0u);           // nothing above the picture
    o->localScale = {-1, 1, 1};  // mirrored about the pivot: x 621..640, red on the right
    p->Frame();
    shot = p->Capture();
    EXPECT_EQ(shot->GetRaw(638, 355) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(shot->GetRaw(625, 355) & 0xFFFFFF, 0x00FF00u);
    EXPECT_NEAR(static_cast<int>((shot->GetRaw(620, 355) >> 16) & 255), 128, 3);
}
