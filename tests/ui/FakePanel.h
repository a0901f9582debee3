#pragma once
// A panel for routing tests: it counts the presses and keys it is given and takes them or not.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "ui/Panel.h"

class FakePanel : public Panel {
public:
    bool takesClicks = true;
    int clicks = 0;
    std::vector<Key> keys;
    int texts = 0;
    bool ManageClick(Vec2) override {
        ++clicks;
        return takesClicks;
    }
    bool ManageKey(Key k) override {
        keys.push_back(k);
        return Panel::ManageKey(k);
    }
    void UpdateTexts() override { ++texts; }
};

// A panel on its own root object, closed, with a role and a priority.
inline FakePanel* MakePanel(const std::string& role, int priority, bool pausesWorld = true) {
    GameObject* o = World::Current().Create(role);
    auto* p = o->AddComponent<FakePanel>();
    p->role = role;
    p->priority = priority;
    p->pausesWorld = pausesWorld;
    return p;
}
