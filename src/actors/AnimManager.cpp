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

PlayerManager* AnimManager::Hero() const {
    for (GameObject* o = gameObject; o; o = o->Parent())
        if (auto* hero = o->GetComponent<PlayerManager>()) return hero;
    return nullptr;
}

void AnimManager::Strike() {
    if (PlayerManager* hero = Hero(); GlobalVars::Pause <= 0 && hero) hero->Strike(0, nullptr);
}

void AnimManager::Shoot() {
    if (PlayerManager* hero = Hero(); !GlobalVars::IsPaused() && hero) hero->Shoot();
}

void AnimManager::AttackEnd() {
    if (PlayerManager* hero = Hero()) hero->AttackEnd();
}

void AnimManager::Cast() {
    if (PlayerManager* hero = Hero(); !GlobalVars::IsPaused() && hero) hero->Cast();
}

void AnimManager::MagicEnd() {
    if (PlayerManager* hero = Hero()) hero->MagicEnd();
}

void AnimManager::SetAlpha(int Percent) {
    if (auto* r = gameObject->GetComponent<SpriteRenderer>())
        r->color = {1, 1, 1, static_cast<float>(Percent) / 100.f};
}

void AnimManager::Destroy() {
    World::Current().DestroyImmediate(gameObject);
}
