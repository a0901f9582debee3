// The hero's eight skills: attack modes and arrow kinds switched on and off, the auras, the spells
// armed for the next action and cast on the animation's "Cast" event, and the necromancer's
// summons.
#include <algorithm>
#include <cmath>

#include "actors/ActorParts.h"
#include "actors/EnemyManager.h"
#include "actors/Lightning.h"
#include "actors/MagicBall.h"
#include "actors/PlayerManager.h"
#include "actors/SkeletManager.h"
#include "actors/StageActors.h"
#include "core/GameSounds.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "items/SkillCost.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Trig.h"
#include "world/Board.h"

namespace {
// The sound is chosen by a pointer to member, so a missing GameSounds object or an unset source is
// handled here once for all callers.
void PlaySound(GameSounds* sounds, AudioSource* GameSounds::*which) {
    if (sounds && sounds->*which && GlobalVars::Effects) (sounds->*which)->Play();
}
float F(int v) {
    return static_cast<float>(v);
}
}  // namespace

// Asking for the active mode switches it off, and asking for another replaces it, so at most one
// attack mode is on. 0 means none.
void PlayerManager::ToggleAttack(int mode) {
    modes.AttackType = modes.AttackType == mode ? 0 : mode;
}

void PlayerManager::ToggleArrow(int kind) {
    modes.FlecheType = modes.FlecheType == kind ? 0 : kind;
}

void PlayerManager::ToggleAura(int aura) {
    modes.AuraType = modes.AuraType == aura ? 0 : aura;
    // Removes the old aura's effect and shows the new one's, if any.
    CreateAura();
}

// Mana is paid here, when the spell is armed, not when Cast releases it. Having exactly the cost
// is enough. Arming the spell that is already armed is refused, so it cannot be paid twice, while
// arming a different one replaces it with no refund. The caller adds its effects only when this
// returns true.
bool PlayerManager::Arm(Spell spell, float cost, bool freshEffects) {
    if (cost > vitals.Mana || modes.CurrentSpell == spell) return false;
    if (freshEffects) {
        // Clears the effects of a spell armed before, so the new ones do not appear on top of
        // them.
        ActorParts::RemoveNow(effects.Effect1.get());
        ActorParts::RemoveNow(effects.Effect2.get());
        effects.Effect1 = effects.Effect2 = nullptr;
    }
    vitals.Mana -= cost;
    modes.CurrentSpell = spell;
    return true;
}

// Aptitude is the skill's index from 0 to 7, and its meaning depends on the class. Modes and auras
// are toggled here at no mana cost, armed spells pay through Arm, and summons pay in their own
// methods.
void PlayerManager::Activate(int Aptitude) {
    if (GlobalVars::IsPaused() || Aptitude < 0 || Aptitude > 7) return;
    const auto s = GetSpells();
    // A skill at level 0 has not been learned, so its button does nothing.
    if (s[static_cast<size_t>(Aptitude)] == 0) return;
    auto at = [&](const char* path, Vec3 p) { return ActorParts::Attach(path, gameObject, p, false); };
    // What the HUD tints by and the skills page writes.
    auto cost = [&](int k) { return GetSkillCost(Classe, k + 1, s[static_cast<size_t>(k)]); };
    switch (Classe) {
        case HeroClass::Warrior:
            switch (Aptitude) {
                case 0:
                    return ToggleAttack(3);
                case 1:
                    return ToggleAttack(2);
                case 2:
                    // The cost helper takes the same 0-based index as the case, while GetSkillCost
                    // counts skills from 1, so cost(2) prices skill 3.
                    if (Arm(Spell::ManaBall, cost(2), true)) {
                        effects.Effect1 = at("Effect/BlueMagic-Bottom", {});
                        effects.Effect2 = at("Effect/BlueMagic-Top", {});
                    }
                    return;
                case 3:
                    return ToggleAura(4);
                case 4:
                    // With an axe in hand the press is ignored altogether, so it neither switches
                    // the mode on nor off.
                    if (!(Bag() && Bag()->GetArmeType() == ItemKind::Axe))
                        modes.AttackType = modes.AttackType != 1 ? 1 : 0;
                    return;
                case 5:
                    if (Arm(Spell::Jump, cost(5), true)) effects.Effect1 = at("Effect/Earth", {0, 0.35f, 0});
                    return;
                case 6:
                    return ToggleAura(3);
                default:
                    return ToggleAura(5);
            }
        case HeroClass::Wizard:
            switch (Aptitude) {
                case 0:
                    return ToggleAttack(7);
                case 1:
                    return ToggleAttack(5);
                case 2:
                    return ToggleAura(1);
                case 3:
                    return ToggleAttack(6);
                case 4:
                    if (Arm(Spell::Lightning, cost(4), true)) {
                        effects.Effect1 = at("Effect/Lightning-Top", {});
                        effects.Effect2 = at("Effect/Lightning-Bottom", {});
                    }
                    return;
                case 5:
                    // A burst of frost at the hero's feet that plays out on its own.
                    if (Arm(Spell::IceRing, cost(5), false))
                        Resources::Instantiate("Effect/IceMagic", nullptr, {});
                    return;
                case 6:
                    // The sound and the glow come with the arming; the life itself is given later,
                    // in Cast.
                    if (Arm(Spell::Healing, cost(6), true)) {
                        PlaySound(Sounds(), &GameSounds::Magic);
                        effects.Effect1 = at("Effect/Healing", {0, 0.2f, 0});
                    }
                    return;
                default:
                    return ToggleAura(2);
            }
        case HeroClass::Archer:
            switch (Aptitude) {
                case 0:
                    modes.FlecheType = modes.FlecheType != 1 ? 1 : 0;
                    return;
                case 1:
                    return ToggleArrow(2);
                case 2:
                    return ToggleArrow(3);
                case 3:
                    return ToggleArrow(4);
                case 4:
                    return ToggleArrow(5);
                case 5:
                    return ToggleAura(4);
                case 6:
                    return ToggleAura(2);
                default:
                    return ToggleAura(5);
            }
        case HeroClass::Necro:
            switch (Aptitude) {
                case 0:
                    return SummonSkelet();
                case 1:
                    return ToggleAttack(5);
                case 2:
                    // Its level is the number of skeletons allowed.
                    return;
                case 3:
                    return ToggleAttack(3);
                case 4:
                    return SummonGolem();
                case 5:
                    // Unlike the wizard's frost, this effect is attached to the hero and kept in
                    // Effect1, so the next spell armed with fresh effects removes it.
                    if (Arm(Spell::IceRing, cost(5), true)) effects.Effect1 = at("Effect/IceMagic", {});
                    return;
                case 6:
                    return ToggleAura(3);
                default:
                    return ToggleAura(5);
            }
    }
}

// Gone skeletons are dropped from the list first, otherwise their empty references would still
// count against the limit. Index 0 is the summoning skill, which sets the cost, and index 2 sets
// the limit.
void PlayerManager::SummonSkelet() {
    const auto s = GetSpells();
    std::erase_if(minions.SkeletList, [](const Ref<SkeletManager>& k) { return !k; });
    const float cost = GetSkillCost(Classe, 1, s[0]);
    // The size is compared before the new one is added: at level 0 of the limit skill one skeleton
    // can stand, at level 2 three can.
    if (static_cast<int>(minions.SkeletList.size()) > s[2] || vitals.Mana < cost) return;
    GameObject* obj = Spawn("Sprites/Skelet", gameObject->Position());
    auto* skelet = obj ? obj->GetComponent<SkeletManager>() : nullptr;
    // Mana is taken only after this check, so a failed summon costs nothing.
    if (!skelet) return;
    vitals.Mana -= cost;
    minions.SkeletList.emplace_back(skelet);
}

void PlayerManager::SummonGolem() {
    const auto s = GetSpells();
    const float cost = GetSkillCost(Classe, 5, s[4]);
    if (vitals.Mana < cost) return;
    // Only one golem at a time. The old one is dismissed after the mana check, so a summon the
    // hero cannot afford leaves it in place.
    if (minions.Golem) minions.Golem->Dismiss();
    vitals.Mana -= cost;
    GameObject* obj = Spawn("Sprites/Golem", gameObject->Position());
    minions.Golem = obj ? obj->GetComponent<SkeletManager>() : nullptr;
}

// Clears the mode only if it is the active one, so another attack mode chosen since is kept. The
// two methods below work the same way.
void PlayerManager::DeactivateHolySword() {
    if (modes.AttackType == 4) modes.AttackType = 0;
}

void PlayerManager::DeactivateHolyArrow() {
    if (modes.FlecheType == 6) modes.FlecheType = 0;
}

void PlayerManager::DeactivateZeal() {
    if (modes.AttackType == 1) modes.AttackType = 0;
}

// The ball starts 0.2 above the hero's position. Init needs the MagicBall component, so a template
// without one is not launched.
void PlayerManager::ThrowBall(const char* path, Vec3 aim) {
    GameObject* obj = Spawn(path, gameObject->Position() + Vec3{0, 0.2f, 0});
    if (auto* ball = obj ? obj->GetComponent<MagicBall>() : nullptr) ball->Init(aim);
}

void PlayerManager::CastLightning() {
    for (int i = 0; i < 8; ++i) {
        // Eight bolts, 45 degrees apart: i = 0 points right, i = 2 straight up, i = 4 left. Each
        // starts 0.2 out from the hero along its own direction.
        const float a = F(i) * 3.14159265f / 4;
        const Vec3 u{Trig::Cos(a), Trig::Sin(a), 0};
        GameObject* obj = Spawn("Projectiles/Sprite/Lightning", gameObject->Position() + u * 0.2f);
        if (auto* bolt = obj ? obj->GetComponent<Lightning>() : nullptr) bolt->Init(u);
    }
    PlaySound(Sounds(), &GameSounds::Electricity);
}

void PlayerManager::CastIceRing(int level) {
    Spawn("Projectiles/Sprite/IceRing", gameObject->Position());
    // One point for every full 8 Intelligence: 20 gives 2. With a skill level of 3, Freeze then
    // gets a random value between 5 and 8.
    const float q = std::floor(F(stats.Intelligence) * 0.125f);
    if (StageActors* cast = Stage()) {
        // A copy, so the loop stays valid if an enemy leaves the list while being frozen.
        const auto enemies = cast->EnemyList;
        for (const auto& r : enemies) {
            EnemyManager* e = r.get();
            if (!e || e->IsDead() || (e->Position() - gameObject->Position()).Length() >= 0.85f) continue;
            e->Freeze(Random::Range(q + F(level), q + F(level) + 3), stats.Level);
        }
    }
    PlaySound(Sounds(), &GameSounds::Fireball);
}

// Releases the armed spell, or with none armed throws the ball of the current attack mode at the
// hero's target. The mana of an armed spell was already taken by Arm.
void PlayerManager::Cast() {
    // Returns before the armed spell is cleared, so it remains armed for a later call.
    if (Magic > 0) return;
    const auto s = GetSpells();
    const Spell spell = modes.CurrentSpell;
    // Cleared before the spell acts, so one arming gives one cast and Arm will accept the same
    // spell again.
    modes.CurrentSpell = Spell::None;
    if (spell == Spell::ManaBall) {
        EnemyManager* target = GetSpellCible();
        const Vec3 aim = target ? target->Position() + target->GetCiblePos() : Vec3{1, 0, 0};
        ThrowBall("Projectiles/Sprite/ManaBall", aim);
        PlaySound(Sounds(), &GameSounds::Fireball);
    } else if (spell == Spell::Jump) {
        if (StageActors* cast = Stage()) {
            // Also a copy, because Strike may kill an enemy and so change the list during the
            // loop.
            const auto enemies = cast->EnemyList;
            for (const auto& r : enemies) {
                EnemyManager* e = r.get();
                if (e && !e->IsDead() && (e->Position() - gameObject->Position()).Length() < 0.7f)
                    Strike(6, e);
            }
        }
    } else if (spell == Spell::Healing) {
        // A percentage of maximum life: 25 at level 1, 5 more per level, and 100 from level 16.
        // With 270 maximum life, level 1 heals 67.5, never past the maximum.
        const float h = F(std::min(5 * s[6] + 20, 100));
        vitals.Life = std::min(vitals.Life + vitals.MaxLife * h / 100, vitals.MaxLife);
    } else if (spell == Spell::Lightning) {
        CastLightning();
    } else if (spell == Spell::IceRing) {
        CastIceRing(s[5]);
    } else {
        const char* path = modes.AttackType == 7   ? "Projectiles/Sprite/FireBall"
                           : modes.AttackType == 6 ? "Projectiles/Sprite/FireWave"
                           : modes.AttackType == 5 ? "Projectiles/Sprite/IceBall"
                                                   : nullptr;
        // Only modes 5, 6 and 7 throw something; in any other mode there is nothing to release.
        if (!path) return;
        auto* target = dynamic_cast<EnemyManager*>(Cible.get());
        // No target, or one that is not an enemy, ends the cast through MagicEnd instead of
        // throwing.
        if (!target || target->Kind() != SpriteKind::Enemy) {
            MagicEnd();
            return;
        }
        ThrowBall(path, target->Position() + target->GetCiblePos());
    }
}
