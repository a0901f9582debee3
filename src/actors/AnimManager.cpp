#include "actors/AnimManager.h"

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

AnimManager::AnimManager() {
    OnMessage("Strike", [this] { Strike(); });
    OnMessage("Shoot", [this] { Shoot(); });
    OnMessage("AttackEnd", [this] { AttackEnd(); });
    OnMessage("MagicEnd", [this] { MagicEnd(); });
    OnMessage("Cast", [this] { Cast(); });
    OnMessage("SetAlpha", [this](const MessageArg& a) { SetAlpha(a.i); });
    OnMessage("Destroy", [this] { Destroy(); });
}

void AnimManager::Strike() {
    if (GlobalVars::Pause <= 0 && GlobalVars::Sprite) GlobalVars::Sprite->Strike(0, nullptr);
}

void AnimManager::Shoot() {
    if (!GlobalVars::IsPaused() && GlobalVars::Sprite) GlobalVars::Sprite->Shoot();
}

void AnimManager::AttackEnd() {
    if (GlobalVars::Sprite) GlobalVars::Sprite->AttackEnd();
}

void AnimManager::Cast() {
    if (!GlobalVars::IsPaused() && GlobalVars::Sprite) GlobalVars::Sprite->Cast();
}

void AnimManager::MagicEnd() {
    if (GlobalVars::Sprite) GlobalVars::Sprite->MagicEnd();
}

void AnimManager::SetAlpha(int Percent) {
    if (auto* r = gameObject->GetComponent<SpriteRenderer>())
        r->color = {1, 1, 1, static_cast<float>(Percent) / 100.f};
}

void AnimManager::Destroy() {
    World::Current().DestroyImmediate(gameObject);
}
