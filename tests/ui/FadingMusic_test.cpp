#include <gtest/gtest.h>

#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "platform/World.h"
#include "support/TestPlatform.h"
#include "ui/Fading.h"
#include "ui/MenuMusic.h"

TEST(Fading, BeginFadeReturnsTheWaitAndAlphaClampsOnLongFrames) {
    World w;
    auto* f = w.Create("MainMenu")->AddComponent<Fading>();
    EXPECT_FLOAT_EQ(f->BeginFade(1), 0.8f);
    f->alpha = 0;
    for (int i = 0; i < 24; ++i) f->Step(1 / 30.f);  // the 0.8 s the caller waits
    EXPECT_NEAR(f->alpha, 0.64f, 1e-4);              // not yet opaque when the switch happens
    f->Step(2.0f);
    EXPECT_FLOAT_EQ(f->alpha, 1);
    f->BeginFade(-1);
    f->Step(2.0f);
    EXPECT_FLOAT_EQ(f->alpha, 0);
}

namespace {
AudioSource* Music() {
    GameObject* m = World::Current().Find("Music");
    return m ? m->GetComponent<AudioSource>() : nullptr;
}
}  // namespace

TEST(MenuMusic, PlaysOnAcrossMenusStopsInGameAndStartsAgainAfter) {
    TestPlatform p;
    MenuMusic::AudioBegin = false;
    p->StartScene("Main");
    ASSERT_NE(Music(), nullptr);
    AudioSource* first = Music();
    EXPECT_EQ(first->playCount, 1);
    // Back to the title (as from the slot screen): the kept source plays on, not restarted.
    Scenes::Load("Main");
    p.RunFrames(2);
    EXPECT_EQ(Music(), first);
    EXPECT_EQ(first->playCount, 1);
    EXPECT_TRUE(MenuMusic::AudioBegin);
    // Entering the game stops it and removes the keeper.
    Scenes::SetActiveName("Game");
    p.RunFrames(2);
    EXPECT_FALSE(MenuMusic::AudioBegin);
    p->StartScene("Main");
    ASSERT_NE(Music(), nullptr);
    EXPECT_NE(Music(), first);
    EXPECT_EQ(Music()->playCount, 1);  // a new keeper, started from the beginning
}
