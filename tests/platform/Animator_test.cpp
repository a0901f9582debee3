#include <gtest/gtest.h>

#include <vector>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace {
class Listener : public Behaviour {
public:
    COMPONENT(Listener)
    std::vector<std::pair<int, int>> calls;  // (tick, argument)
    int tick = 0;
    Animator* anim = nullptr;
    Listener() {
        OnMessage("Hit", [this](const MessageArg& a) { calls.emplace_back(tick, a.i); });
        OnMessage("Switch", [this] { anim->Play("Idle"); });
    }
};

std::shared_ptr<AnimController> Controller() {
    auto c = std::make_shared<AnimController>();
    c->path = "Test/Ctrl";
    AnimState attack;
    attack.name = "Attack";
    attack.fps = 10;
    attack.loop = false;
    attack.frames.resize(6);
    attack.events = {
        {0, "Hit", {0, 0, ""}}, {2, "Hit", {2, 0, ""}}, {3, "Hit", {3, 0, ""}}, {5, "Hit", {5, 0, ""}}};
    AnimState walk = attack;
    walk.name = "Walk";
    walk.loop = true;
    walk.frames.resize(4);
    walk.events = {{1, "Hit", {1, 0, ""}}};
    AnimState idle;
    idle.name = "Idle";
    idle.frames.resize(1);
    AnimState switcher = attack;
    switcher.name = "Switcher";
    switcher.events = {{1, "Switch", {}}, {1, "Hit", {99, 0, ""}}};
    for (auto* s : {&attack, &walk, &idle, &switcher}) c->states[s->name] = *s;
    return c;
}

struct Rig {
    World w;
    GameObject* obj = w.Create("Actor");
    Animator* anim = obj->AddComponent<Animator>();
    Listener* l = obj->AddComponent<Listener>();
    Rig() {
        anim->SetController(Controller());
        l->anim = anim;
    }
    void Run(int ticks, float dt = 1 / 30.f) {
        for (int i = 0; i < ticks; ++i, ++l->tick) anim->Tick(dt);
    }
};
}  // namespace

TEST(Animator, EventsFireOnTheFrameTheyAreOnAtTheSpeedFactor) {
    // 10 frames per second at 30 ticks per second: frame k is entered 3k ticks after Play, that is on
    // tick 3k - 1 counting from 0 (frame 0 on the first tick).
    Rig a;
    a.anim->Play("Attack");
    a.Run(18);
    EXPECT_EQ(a.l->calls, (std::vector<std::pair<int, int>>{{0, 0}, {5, 2}, {8, 3}, {14, 5}}));

    // At speed 3 (as for fast blows) every tick advances a frame.
    Rig b;
    b.anim->speed = 3;
    b.anim->Play("Attack");
    b.Run(8);
    EXPECT_EQ(b.l->calls, (std::vector<std::pair<int, int>>{{0, 0}, {1, 2}, {2, 3}, {4, 5}}));
    EXPECT_TRUE(b.anim->Finished());
}

TEST(Animator, ALongTickFiresEveryCrossedEventInOrderAndNonLoopingStatesFireOnce) {
    Rig a;
    a.anim->Play("Attack");
    a.Run(1, 2.0f);  // 20 frames' worth at once
    EXPECT_EQ(a.l->calls, (std::vector<std::pair<int, int>>{{0, 0}, {0, 2}, {0, 3}, {0, 5}}));
    a.Run(30);
    EXPECT_EQ(a.l->calls.size(), 4u);
}

TEST(Animator, LoopingStatesFireEveryLoopAndReplayingTheSameStateKeepsTime) {
    Rig a;
    a.anim->Play("Walk");
    a.Run(4);
    a.anim->Play("Walk");  // game code asks for its state every frame: no restart
    a.Run(20);
    // frame 1 of a 4-frame loop at 3 ticks per frame: ticks 2, then 12 ticks later
    EXPECT_EQ(a.l->calls, (std::vector<std::pair<int, int>>{{2, 1}, {14, 1}}));
    EXPECT_EQ(a.anim->CurrentState(), "Walk");
}

TEST(Animator, AHandlerThatSwitchesStateStopsTheOldStatesEvents) {
    Rig a;
    a.anim->Play("Switcher");
    a.Run(10);
    EXPECT_EQ(a.anim->CurrentState(), "Idle");
    EXPECT_TRUE(a.l->calls.empty());
}

TEST(Animator, UnknownStateKeepsTheCurrentOne) {
    Rig a;
    a.anim->Play("Walk");
    a.anim->Play("NoSuchState");
    EXPECT_EQ(a.anim->CurrentState(), "Walk");
}
