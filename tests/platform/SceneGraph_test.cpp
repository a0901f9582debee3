#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/World.h"

namespace {
// A behaviour whose Update runs whatever the test gives it and records the frames it ran in.
class Probe : public Behaviour {
public:
    COMPONENT(Probe)
    std::function<void(Probe&)> onUpdate;
    std::vector<int>* log = nullptr;
    int id = 0;
    int starts = 0;
    void Start() override { ++starts; }
    void Update() override {
        if (log) log->push_back(id);
        if (onUpdate) onUpdate(*this);
    }
};

Probe* AddProbe(World& w, const char* name, int id, std::vector<int>* log, GameObject* parent = nullptr) {
    GameObject* o = w.Create(name, parent);
    auto* p = o->AddComponent<Probe>();
    p->id = id;
    p->log = log;
    return p;
}
}  // namespace

TEST(SceneGraph, FindsByPathFromRootsAndRelative) {
    World w;
    GameObject* hud = w.Create("HUD");
    GameObject* apt = w.Create("Aptitudes", hud);
    GameObject* mana = w.Create("Mana", apt);
    mana->SetActive(false);  // inactive objects are still found
    EXPECT_EQ(w.Find("HUD/Aptitudes/Mana"), mana);
    EXPECT_EQ(w.Find("/HUD/Aptitudes/Mana"), mana);
    EXPECT_EQ(hud->Find("Aptitudes/Mana"), mana);
    EXPECT_EQ(hud->Find("/Aptitudes"), apt);
    EXPECT_EQ(w.Find("HUD/Mana"), nullptr);
    EXPECT_EQ(w.Find(""), nullptr);
    EXPECT_EQ(mana->Path(), "HUD/Aptitudes/Mana");
    EXPECT_FALSE(mana->ActiveInHierarchy());
    mana->SetActive(true);
    hud->SetActive(false);
    EXPECT_FALSE(mana->ActiveInHierarchy());
}

TEST(SceneGraph, WorldPositionFollowsParentsAndSurvivesReparenting) {
    World w;
    GameObject* board = w.Create("Board");
    board->localPosition = {2, -1, 0};
    GameObject* piece = w.Create("Piece", board);
    piece->localPosition = {1, 1, 0};
    EXPECT_EQ(piece->Position(), Vec3(3, 0, 0));
    board->localPosition = {0, 0, 0};  // moving the board moves what is on it
    EXPECT_EQ(piece->Position(), Vec3(1, 1, 0));
    GameObject* other = w.Create("Other");
    other->localPosition = {5, 5, 0};
    piece->SetParent(other, true);
    EXPECT_EQ(piece->Position(), Vec3(1, 1, 0));
    EXPECT_EQ(piece->localPosition, Vec3(-4, -4, 0));
    piece->SetParent(board, false);
    EXPECT_EQ(piece->Position(), Vec3(-4, -4, 0));
}

TEST(SceneGraph, UpdatesRunInCreationOrderAndNewObjectsStartNextFrame) {
    World w;
    std::vector<int> log;
    Probe* a = AddProbe(w, "A", 1, &log);
    AddProbe(w, "B", 2, &log);
    Probe* spawned = nullptr;
    a->onUpdate = [&](Probe&) {
        if (!spawned) spawned = AddProbe(w, "C", 3, &log);
    };
    w.RunLogic(1 / 30.f);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    EXPECT_EQ(spawned->starts, 0);
    log.clear();
    w.RunLogic(1 / 30.f);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(spawned->starts, 1);
}

TEST(SceneGraph, RemovalAtOnceFromInsideUpdateIsSafe) {
    World w;
    std::vector<int> log;
    Probe* killer = AddProbe(w, "Killer", 1, &log);
    Probe* victim = AddProbe(w, "Victim", 2, &log);
    AddProbe(w, "Child", 4, &log, victim->gameObject);
    AddProbe(w, "Survivor", 3, &log);
    Ref<Probe> ref(victim);
    killer->onUpdate = [&](Probe& self) {
        w.DestroyImmediate(victim->gameObject);
        w.DestroyImmediate(self.gameObject);  // removing oneself mid-Update, too
    };
    w.RunLogic(1 / 30.f);
    EXPECT_EQ(log, (std::vector<int>{1, 3}));  // the victim and its child never ran again
    EXPECT_FALSE(ref);
    EXPECT_EQ(w.Find("Victim"), nullptr);
    w.EndFrame();
    log.clear();
    w.RunLogic(1 / 30.f);
    EXPECT_EQ(log, (std::vector<int>{3}));
}

TEST(SceneGraph, RemovalAtEndOfFrameKeepsTheObjectUntilThen) {
    World w;
    std::vector<int> log;
    Probe* a = AddProbe(w, "A", 1, &log);
    Probe* b = AddProbe(w, "B", 2, &log);
    a->onUpdate = [&](Probe&) { w.Destroy(b->gameObject); };
    Ref<Probe> ref(b);
    w.RunLogic(1 / 30.f);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    EXPECT_TRUE(ref);
    EXPECT_NE(w.Find("B"), nullptr);
    w.EndFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(w.Find("B"), nullptr);
}

TEST(SceneGraph, KeptObjectsSurviveSceneSwitches) {
    World w;
    GameObject* music = w.Create("Music");
    w.Create("Menu");
    GameObject* child = w.Create("Source", music);
    w.DontDestroyOnLoad(child);  // keeps its whole root
    w.ClearScene();
    w.EndFrame();
    EXPECT_EQ(w.Find("Music"), music);
    EXPECT_EQ(w.Find("Menu"), nullptr);
}
