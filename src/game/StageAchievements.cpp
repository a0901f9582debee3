// Achievement badges: announced once per installation, faded in and out at the top right.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/GlobalVars.h"
#include "game/StageManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace {
struct Achievement {
    std::string_view id;
    int badge;
    bool* flag;
};

const std::array<Achievement, 8>& Achievements() {
    static const std::array<Achievement, 8> list = {{
        {"Insecticide", 1, &GlobalVars::Achiev1},
        {"Daemon Lord", 2, &GlobalVars::Achiev2},
        {"Butcher", 3, &GlobalVars::Achiev3},
        {"Experienced", 4, &GlobalVars::Achiev4},
        {"Veteran", 5, &GlobalVars::Achiev5},
        {"Collector", 6, &GlobalVars::Achiev6},
        {"Millionaire", 7, &GlobalVars::Achiev7},
        {"Hero's Item", 0, &GlobalVars::Achiev8},
    }};
    return list;
}

bool* FlagOfBadge(int n) {
    for (const Achievement& a : Achievements())
        if (a.badge == n) return a.flag;
    return nullptr;
}
}  // namespace

void StageManager::UnlockAchievement(std::string_view id) {
    for (const Achievement& a : Achievements())
        if (a.id == id) {
            DisplayAchievement(a.badge);
            *a.flag = true;
            return;
        }
    // A misspelt trigger would otherwise never unlock anything, silently.
    Log::Write("UnlockAchievement: unknown achievement \"" + std::string(id) + "\"");
}

void StageManager::DisplayAchievement(int Achievement) {
    bool* flag = FlagOfBadge(Achievement);
    if (!flag || *flag) return;
    const Camera& cam = Camera::Main();
    const float H = cam.HalfHeight(), A = cam.Aspect();
    if (Achiev) World::Current().DestroyImmediate(Achiev.get());
    auto badges = Resources::LoadAllSprites("Game/Achievements");
    size_t at = static_cast<size_t>(Achievement) + 1;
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
