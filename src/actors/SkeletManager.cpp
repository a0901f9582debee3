/*
 * Holds a minion's figures and takes it from hit to corpse. Touched subtracts the damage and adds
 * the side effects of its kind, passing some ice hits to Freeze. Whichever of them brings Life to
 * 0 calls Dying, which only marks the minion dead and restarts Timer; the frame code then fades
 * the corpse and destroys it.
 */
#include "actors/SkeletManager.h"

#include <algorithm>

#include "actors/ActorParts.h"
#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

void SkeletManager::Describe(Fields& f) {
    f.Field("DistDetect", DistDetect);
    f.Field("DistAttack", DistAttack);
    f.Field("EnemySpeed", EnemySpeed);
    f.Field("EnemyLife", EnemyLife);
    f.Field("DmgMin", DmgMin);
    f.Field("DmgMax", DmgMax);
    f.Field("Cadence", Cadence);
    Sprite::Describe(f);
}

void SkeletManager::OnDestroy() {
    ActorParts::RemoveNow(Shadow.get());
    ActorParts::RemoveNow(Aura.get());
}

int SkeletManager::SkillLevel() const {
    const PlayerManager* hero = Hero();
    // Without a hero the level is 1, so life and damage don't fall to zero.
    if (!hero) return 1;
    const auto s = hero->GetSpells();
    return skeleton_ ? s[0] : s[4];
}

Bounds SkeletManager::GetBounds() const {
    if (auto* c = gameObject->GetComponent<BoxCollider>()) return c->GetBounds();
    return {gameObject->Position(), {0.25f, 0.25f, 0}};
}

void SkeletManager::SetCible(EnemyManager* e) {
    Cible = e;
}

void SkeletManager::Effect(const char* path) {
    ActorParts::Attach(path, gameObject, {0, 0.2f, 0}, false);
}

// Returns true when the hit counted, even if it killed, and false during a pause or on a corpse.
bool SkeletManager::Touched(float degats, EnemyManager* Attacker, DamageKind MagicType) {
    if (GlobalVars::IsPaused() || Dead) return false;
    const int L = SkillLevel();
    const int A = Attacker ? Attacker->rank.Level : StageLevel();
    if (Random::Range(0, std::min(0, A - L) + 4) == 0 && MagicType == DamageKind::Ice) {
        Freeze(degats, A);
        return true;
    }
    Life = std::max(0.f, Life - degats);
    if (Life <= 0) {
        Dying();
        return true;
    }
    // A frozen minion still loses life but takes no further side effect.
    if (Ice != 0) return true;
    if (MagicType == DamageKind::Ice)
        Effect("Effect/Ice");
    else if (MagicType == DamageKind::Fire)
        Effect("Effect/Explosion");
    else if (MagicType == DamageKind::Shock)
        Effect("Effect/Choc");
    else if (MagicType == DamageKind::Poison && Poison == 0)
        Poison = std::min(0, A - L) * 24 + 120;
    return true;
}

void SkeletManager::Freeze(float Degats, int Level) {
    if (GlobalVars::IsPaused() || Dead) return;
    Life = std::max(0.f, Life - Degats);
    if (Life <= 0) {
        Dying();
        return;
    }
    // A new frost does not prolong a running one. Level 5 against skill 2 gives 3 * 6 + 48 = 66
    // frames; the shortest is 54.
    if (Ice == 0) Ice = std::max(Level - SkillLevel(), 1) * 6 + 48;
}

void SkeletManager::Dying() {
    ActorParts::SetSorting(gameObject, "Floors", 9);
    ActorParts::SetSorting(Shadow.get(), "Floors", 8);
    if (auto* a = gameObject->GetComponent<Animator>()) a->Play("Dead");
    Dead = true;
    // Timer also counts the rest between blows, so it must restart for the fade to run its full
    // length.
    Timer = 0;
}

// Takes the same path as a death, so a dismissed minion leaves a fading corpse too.
void SkeletManager::Dismiss() {
    Life = 0;
    Dying();
}
