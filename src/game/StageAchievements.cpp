// Achievement badges: announced once per installation, faded in and out at the top right.
#include <algorithm>
#include <array>
#include <string_view>

#include "core/GlobalVars.h"
#include "game/StageManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace {
struct Badge {
    Achievement id;
    int badge;
    bool* flag;
};

const std::array<Badge, 8>& Badges() {
    static const std::array<Badge, 8> list = {{
        {Achievement::Insecticide, 1, &GlobalVars::Achiev1},
        {Achievement::DaemonLord, 2, &GlobalVars::Achiev2},
        {Achievement::Butcher, 3, &GlobalVars::Achiev3},
        {Achievement::Experienced, 4, &GlobalVars::Achiev4},
        {Achievement::Veteran, 5, &GlobalVars::Achiev5},
        {Achievement::Collector, 6, &GlobalVars::Achiev6},
        {Achievement::Millionaire, 7, &GlobalVars::Achiev7},
        {Achievement::HerosItem, 0, &GlobalVars::Achiev8},
    }};
    return list;
}

bool* FlagOfBadge(int n) {
    for (const Badge& a : Badges())
        if (a.badge == n) return a.flag;
    return nullptr;
}
}  // namespace

void StageManager::UnlockAchievement(Achievement id) {
    for (const Badge& a : Badges())
        if (a.id == id) {
            DisplayAchievement(a.badge);
            *a.flag = true;
            return;
        }
}

void StageManager::DisplayAchievement(int badge) {
    bool* flag = FlagOfBadge(badge);
    if (!flag || *flag) return;
    const Camera& cam = Camera::Main();
    const float H = cam.HalfHeight(), A = cam.Aspect();
    if (Achiev) World::Current().DestroyImmediate(Achiev.get());
    auto badges = Resources::LoadAllSprites("Game/Achievements");
    size_t at = static_cast<size_t>(badge) + 1;
    GameObject* obj = World::Current().Create("Achiev");
    auto* r = obj->AddComponent<SpriteRenderer>();
    r->sprite = at < badges.size() ? badges[at] : nullptr;
    r->sortingLayer = "GUI";
    r->sortingOrder = 30;
    r->color = {1, 1, 1, 0};
    obj->localScale = {0.6f, 0.6f, 1};
    obj->SetPosition({H * A - 1, H - 0.4f, 0});
    Achiev = obj;
    AchievTimer = 1;
}

void StageManager::FadeAchievement() {
    if (AchievTimer < 1) return;
    const int t = ++AchievTimer;
    if (t >= 101) {
        AchievTimer = 0;
        if (Achiev) World::Current().DestroyImmediate(Achiev.get());
        Achiev = nullptr;
        return;
    }
    float a = -1;
    if (t <= 24)
        a = std::min(1.f, 0.05f * static_cast<float>(t));
    else if (t >= 81 && t <= 99)
        a = std::max(0.f, 0.05f * static_cast<float>(99 - (t - 1)));
    if (a < 0 || !Achiev) return;
    if (auto* r = Achiev->GetComponent<SpriteRenderer>()) r->color = {1, 1, 1, a};
}
