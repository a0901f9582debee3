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
void PlaySound(AudioSource* GameSounds::*which) {
    GameSounds* sounds = GlobalVars::Sounds;
    if (sounds && sounds->*which && GlobalVars::Effects) (sounds->*which)->Play();
}
float F(int v) {
    return static_cast<float>(v);
}
// An instance of a template made a child of the board where it was created (a world point).
GameObject* OnBoard(const char* path, Vec3 world) {
    Board* board = GlobalVars::Board;
    GameObject* obj = Resources::Instantiate(path, nullptr, world);
    if (obj && board && board->boardHolder) obj->SetParent(board->boardHolder, true);
    return obj;
}
}  // namespace

void PlayerManager::ToggleAttack(int mode) {
    AttackType = AttackType == mode ? 0 : mode;
}

void PlayerManager::ToggleArrow(int kind) {
    FlecheType = FlecheType == kind ? 0 : kind;
}

void PlayerManager::ToggleAura(int aura) {
    AuraType = AuraType == aura ? 0 : aura;
    // Removes the old aura's effect and shows the new one's, if any.
    CreateAura();
}

bool PlayerManager::Arm(Spell spell, float cost, bool freshEffects) {
    if (cost > Mana || CurrentSpell == spell) return false;
    if (freshEffects) {
        ActorParts::RemoveNow(Effect1.get());
        ActorParts::RemoveNow(Effect2.get());
        Effect1 = Effect2 = nullptr;
    }
    Mana -= cost;
    CurrentSpell = spell;
    return true;
}

void PlayerManager::Activate(int Aptitude) {
    if (GlobalVars::IsPaused() || Aptitude < 0 || Aptitude > 7) return;
    const auto s = GetSpells();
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
                    if (Arm(Spell::ManaBall, cost(2), true)) {
                        Effect1 = at("Effect/BlueMagic-Bottom", {});
                        Effect2 = at("Effect/BlueMagic-Top", {});
                    }
                    return;
                case 3:
                    return ToggleAura(4);
                case 4:
                    if (!(GlobalVars::Inventory && GlobalVars::Inventory->GetArmeType() == ItemKind::Axe))
                        AttackType = AttackType != 1 ? 1 : 0;
                    return;
                case 5:
                    if (Arm(Spell::Jump, cost(5), true)) Effect1 = at("Effect/Earth", {0, 0.35f, 0});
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
                        Effect1 = at("Effect/Lightning-Top", {});
                        Effect2 = at("Effect/Lightning-Bottom", {});
                    }
                    return;
                case 5:
                    // A burst of frost at the hero's feet that plays out on its own.
                    if (Arm(Spell::IceRing, cost(5), false))
                        Resources::Instantiate("Effect/IceMagic", nullptr, {});
                    return;
                case 6:
                    if (Arm(Spell::Healing, cost(6), true)) {
                        PlaySound(&GameSounds::Magic);
                        Effect1 = at("Effect/Healing", {0, 0.2f, 0});
                    }
                    return;
                default:
                    return ToggleAura(2);
            }
        case HeroClass::Archer:
            switch (Aptitude) {
                case 0:
                    FlecheType = FlecheType != 1 ? 1 : 0;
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
                    if (Arm(Spell::IceRing, cost(5), true)) Effect1 = at("Effect/IceMagic", {});
                    return;
                case 6:
                    return ToggleAura(3);
                default:
                    return ToggleAura(5);
            }
    }
}

void PlayerManager::SummonSkelet() {
    const auto s = GetSpells();
    std::erase_if(SkeletList, [](const Ref<SkeletManager>& k) { return !k; });
    const float cost = GetSkillCost(Classe, 1, s[0]);
    if (static_cast<int>(SkeletList.size()) > s[2] || Mana < cost) return;
    GameObject* obj = OnBoard("Sprites/Skelet", gameObject->Position());
    auto* skelet = obj ? obj->GetComponent<SkeletManager>() : nullptr;
    if (!skelet) return;
    Mana -= cost;
    SkeletList.emplace_back(skelet);
}

void PlayerManager::SummonGolem() {
    const auto s = GetSpells();
    const float cost = GetSkillCost(Classe, 5, s[4]);
    if (Mana < cost) return;
    if (Golem) Golem->Dismiss();
    Mana -= cost;
    GameObject* obj = OnBoard("Sprites/Golem", gameObject->Position());
    Golem = obj ? obj->GetComponent<SkeletManager>() : nullptr;
}

void PlayerManager::DeactivateHolySword() {
    if (AttackType == 4) AttackType = 0;
}

void PlayerManager::DeactivateHolyArrow() {
    if (FlecheType == 6) FlecheType = 0;
}

void PlayerManager::DeactivateZeal() {
    if (AttackType == 1) AttackType = 0;
}

void PlayerManager::ThrowBall(const char* path, Vec3 aim) {
    GameObject* obj = OnBoard(path, gameObject->Position() + Vec3{0, 0.2f, 0});
    if (auto* ball = obj ? obj->GetComponent<MagicBall>() : nullptr) ball->Init(aim);
}

void PlayerManager::CastLightning() {
    for (int i = 0; i < 8; ++i) {
        const float a = F(i) * 3.14159265f / 4;
        const Vec3 u{Trig::Cos(a), Trig::Sin(a), 0};
        GameObject* obj = OnBoard("Projectiles/Sprite/Lightning", gameObject->Position() + u * 0.2f);
        if (auto* bolt = obj ? obj->GetComponent<Lightning>() : nullptr) bolt->Init(u);
    }
    PlaySound(&GameSounds::Electricity);
}

void PlayerManager::CastIceRing(int level) {
    OnBoard("Projectiles/Sprite/IceRing", gameObject->Position());
    const float q = std::floor(F(Intelligence) * 0.125f);
    if (StageActors* cast = GlobalVars::Actors) {
        const auto enemies = cast->EnemyList;
        for (const auto& r : enemies) {
            EnemyManager* e = r.get();
            if (!e || e->IsDead() || (e->Position() - gameObject->Position()).Length() >= 0.85f) continue;
            e->Freeze(Random::Range(q + F(level), q + F(level) + 3), Level);
        }
    }
    PlaySound(&GameSounds::Fireball);
}

void PlayerManager::Cast() {
    if (Magic > 0) return;
    const auto s = GetSpells();
    const Spell spell = CurrentSpell;
    CurrentSpell = Spell::None;
    if (spell == Spell::ManaBall) {
        EnemyManager* target = GetSpellCible();
        const Vec3 aim = target ? target->Position() + target->GetCiblePos() : Vec3{1, 0, 0};
        ThrowBall("Projectiles/Sprite/ManaBall", aim);
        PlaySound(&GameSounds::Fireball);
    } else if (spell == Spell::Jump) {
        if (StageActors* cast = GlobalVars::Actors) {
            const auto enemies = cast->EnemyList;
            for (const auto& r : enemies) {
                EnemyManager* e = r.get();
                if (e && !e->IsDead() && (e->Position() - gameObject->Position()).Length() < 0.7f)
                    Strike(6, e);
            }
        }
    } else if (spell == Spell::Healing) {
        const float h = F(std::min(5 * s[6] + 20, 100));
        Life = std::min(Life + MaxLife * h / 100, MaxLife);
    } else if (spell == Spell::Lightning) {
        CastLightning();
    } else if (spell == Spell::IceRing) {
        CastIceRing(s[5]);
    } else {
        const char* path = AttackType == 7   ? "Projectiles/Sprite/FireBall"
                           : AttackType == 6 ? "Projectiles/Sprite/FireWave"
                           : AttackType == 5 ? "Projectiles/Sprite/IceBall"
                                             : nullptr;
        if (!path) return;
        auto* target = dynamic_cast<EnemyManager*>(Cible.get());
        if (!target || target->Kind() != SpriteKind::Enemy) {
            MagicEnd();
            return;
        }
        ThrowBall(path, target->Position() + target->GetCiblePos());
    }
}
