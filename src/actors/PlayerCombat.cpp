// The hero's side of a fight: his blows and arrows, the end of an attack, the hits he takes and the
// potions he drinks.
#include <algorithm>
#include <cmath>

#include "actors/ActorParts.h"
#include "actors/Arrow.h"
#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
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
void PlaySound(AudioSource* s) {
    if (s && GlobalVars::Effects) s->Play();
}
// A point turned about the hero (the origin) by an angle in degrees.
Vec3 Turned(Vec3 p, float degrees) {
    const float a = degrees * 3.14159265f / 180.f;
    const float c = Trig::Cos(a), s = Trig::Sin(a);
    return {p.x * c - p.y * s, p.x * s + p.y * c, 0};
}
}  // namespace

float PlayerManager::CalculDegats() const {
    Inventory* inv = Bag();
    const float weapon = inv ? inv->Degats() : 0.f;
    return weapon + static_cast<float>(stats.Strength + (inv ? inv->GetBonusStr() : 0)) / 15.f;
}

float PlayerManager::GetDegatsMin() const {
    Inventory* inv = Bag();
    if (!inv) return static_cast<float>(stats.Strength) / 15.f;
    return static_cast<float>(inv->GetDegatMin() + inv->GetBonusAtt()) +
           static_cast<float>(stats.Strength + inv->GetBonusStr()) / 15.f;
}

float PlayerManager::GetDegatsMax() const {
    Inventory* inv = Bag();
    if (!inv) return static_cast<float>(stats.Strength) / 15.f;
    return static_cast<float>(inv->GetDegatMax() + inv->GetBonusAtt()) +
           static_cast<float>(stats.Strength + inv->GetBonusStr()) / 15.f;
}

void PlayerManager::Strike(int special, EnemyManager* cible) {
    if (GlobalVars::IsPaused() || Dead) return;
    if (!cible) cible = dynamic_cast<EnemyManager*>(Cible.get());
    if (!cible || cible->Kind() != SpriteKind::Enemy) return;
    GameSounds* sounds = Sounds();
    Inventory* inv = Bag();
    if (sounds) {
        if (Classe == HeroClass::Warrior || Classe == HeroClass::Necro)
            PlaySound(sounds->Sword[static_cast<size_t>(Random::Range(0, 3))]);
        else if (Classe == HeroClass::Wizard)
            PlaySound(sounds->Punch[static_cast<size_t>(Random::Range(0, 3))]);
    }
    const auto s = GetSpells();
    const float q = std::floor(static_cast<float>(stats.Intelligence) * 0.125f);
    // Weapon magic.
    DamageKind kind = DamageKind::Plain;
    float fire = 0, ice = 0;
    const int w = inv ? inv->GetBonusMagic() : 0;
    if (w > 0) {
        if (inv->GetMagicType() != 0) {
            kind = DamageKind::Ice;
            ice = static_cast<float>(w);
        } else {
            kind = DamageKind::Fire;
            fire = static_cast<float>(w);
        }
    }
    // Damage aura.
    float p = 0;
    if (modes.AuraType == 4) {
        if (Classe == HeroClass::Warrior)
            p = static_cast<float>(5 * s[3] + 20);
        else if (Classe == HeroClass::Archer)
            p = static_cast<float>(5 * s[5] + 20);
    }
    // Attack mode.
    if (modes.AttackType == 3 && Classe == HeroClass::Warrior) {
        const float cost = GetSkillCost(Classe, 1, s[0]);
        if (cost <= vitals.Mana) {
            vitals.Mana -= cost;
            kind = DamageKind::Fire;
            fire += static_cast<float>(2 + s[0]) + q;
        }
    } else if (modes.AttackType == 1 && s[4] > 4) {
        p += static_cast<float>(6 * s[4] - 24);
    }
    // What delivered the blow.
    float c = 100;
    switch (special) {
        case 0:
            break;
        case 1:
            kind = DamageKind::Fire;
            fire += static_cast<float>(2 + s[0]) + q;
            break;
        case 2:
            kind = DamageKind::Ice;
            ice += 1.5f * static_cast<float>(s[1]) + q;
            break;
        case 3:
            if (s[2] > 2) p += static_cast<float>(6 * s[2] - 12);
            break;
        case 4:
            p += static_cast<float>(25 * s[3] + 50);
            break;
        case 5:
            c = static_cast<float>(2 * (progress.Spells.size() > 4 ? progress.Spells[4] : 0) + 25);
            break;
        case 6:
            kind = DamageKind::Heavy;
            break;
        case 7:
            kind = DamageKind::Shock;
            p += static_cast<float>(25 * s[1] + 75);
            break;
        default:
            break;
    }
    const float D = CalculDegats() * (c + p) / 100.f;
    if (!cible->Touched(D, kind, fire, ice, 0, 0)) return;
    float vLife = static_cast<float>(inv ? inv->GetVolLife() : 0);
    if (modes.AuraType == 5) vLife += static_cast<float>(8 + 2 * s[7]);
    vitals.Life = std::min(vitals.Life + D * vLife / 100.f, vitals.MaxLife);
    float vMana = static_cast<float>(inv ? inv->GetVolMana() : 0);
    if (modes.AuraType == 2) vMana += static_cast<float>(8 + 2 * s[6]);
    vitals.Mana = std::min(vitals.Mana + D * vMana / 100.f, vitals.MaxMana);
}

void PlayerManager::Shoot() {
    if (GlobalVars::IsPaused() || Dead) return;
    auto* target = dynamic_cast<EnemyManager*>(Cible.get());
    if (!target || target->Kind() != SpriteKind::Enemy) return;
    StageActors* stage = Stage();
    GameSounds* sounds = Sounds();
    if (!stage || !stage->board.boardHolder) return;
    if (sounds) PlaySound(sounds->Bow);
    const Vec3 T = target->Position() + target->GetCiblePos();
    const Vec3 from = gameObject->Position() + Vec3{0, 0.3f, 0};
    auto fire = [&](const char* path, Vec3 aim, int special) {
        GameObject* obj = stage->OnBoard(path, from);
        if (!obj) return;
        if (auto* a = obj->GetComponent<Arrow>()) a->Init(aim, special);
    };
    const auto s = GetSpells();
    switch (modes.FlecheType) {
        case 1:
        case 2:
        case 6: {
            const int k = modes.FlecheType == 1 ? 0 : 1;
            const float cost = GetSkillCost(HeroClass::Archer, k + 1, s[static_cast<size_t>(k)]);
            if (cost <= vitals.Mana) {
                vitals.Mana -= cost;
                const char* path = modes.FlecheType == 1   ? "Projectiles/Sprite/FireArrow"
                                   : modes.FlecheType == 2 ? "Projectiles/Sprite/IceArrow"
                                                           : "Projectiles/Sprite/HolyArrow";
                fire(path, T, modes.FlecheType == 6 ? 8 : modes.FlecheType);
                return;
            }
            break;
        }
        case 3:
            if (const float cost = GetSkillCost(HeroClass::Archer, 3, s[2]); vitals.Mana >= cost) {
                vitals.Mana -= cost;
                fire("Projectiles/Sprite/Arrow", T, 3);
                fire("Projectiles/Sprite/Arrow", Turned(T, -15), 3);
                fire("Projectiles/Sprite/Arrow", Turned(T, 15), 3);
                return;
            }
            break;
        case 4: {
            const float cost = GetSkillCost(HeroClass::Archer, 4, s[3]);
            if (vitals.Mana >= cost) {
                vitals.Mana -= cost;
                fire("Projectiles/Sprite/Arrow", T, 4);
                return;
            }
            break;
        }
        case 5: {
            const float cost = GetSkillCost(HeroClass::Archer, 5, s[4]);
            if (vitals.Mana >= cost) {
                vitals.Mana -= cost;
                Vec3 aim = T;
                for (int i = 0; i < 24; ++i) {
                    aim = Turned(aim, 15);
                    fire("Projectiles/Sprite/Arrow", aim, 5);
                }
                return;
            }
            break;
        }
        default:
            break;
    }
    fire("Projectiles/Sprite/Arrow", T, 0);
}

void PlayerManager::AttackEnd() {
    Fast = std::max(0, Fast - 1);
    if (Fast == 0) Timer = 1;
    Actif = false;
    ActionNb = 0;
    AttNum = Random::Range(0, 4);
    Play(Direction == 1 ? "StopNW" : "StopSE");
}

void PlayerManager::MagicEnd() {
    Magic = 1;
    Actif = false;
    ActionNb = 0;
    Play(Direction == 1 ? "StopNW" : "StopSE");
}

void PlayerManager::PlaceEffect(const char* path) {
    if (effects.Effect3) return;
    GameObject* e = ActorParts::Attach(path, gameObject, {0, 0.2f, 0}, false);
    if (!e) return;
    if (gameObject->localScale.x == -1 && gameObject->localScale.y == 1) e->localScale = {-1, 1, 1};
    effects.Effect3 = e;
}

int PlayerManager::MaxDodgeChance() const {
    Inventory* inv = Bag();
    const int esq = inv ? inv->GetBonusEsq() : 0;
    const int dex = stats.Dexterity + (inv ? inv->GetBonusDex() : 0);
    return std::min(75, esq + dex / 5);
}

void PlayerManager::Touched(float Degats, EnemyManager* Attacker, DamageKind MagicType) {
    if (GlobalVars::IsPaused() || Dead) return;
    Inventory* inv = Bag();
    // Dodge.
    if (MaxDodgeChance() > Random::Range(0, 100)) {
        PlaceEffect("Effect/Missed");
        return;
    }
    const int L = Attacker ? Attacker->rank.Level : StageLevel();
    const int H = stats.Level;
    // Defence.
    float r;
    if (H - L > 9) {
        r = 0.9f;
    } else if (L - H > 10) {
        r = 0;
    } else {
        const float d = static_cast<float>(inv ? inv->GetTotalDef() : 0);
        r = 0.5f * d / static_cast<float>(120 * (L / 4) + 120) + 0.2f;
    }
    // Resistance.
    int R = -1;
    if (inv) {
        if (MagicType == DamageKind::Ice)
            R = inv->GetBonusIce();
        else if (MagicType == DamageKind::Poison)
            R = inv->GetBonusPoison();
        else if (MagicType == DamageKind::Fire)
            R = inv->GetBonusFire();
        else if (MagicType == DamageKind::Lightning)
            R = inv->GetBonusLightning();
    }
    const int f = R < 0 ? 1 : std::min(1 - R / 100, 1);
    // Very high defence or resistance would heal the hero; a hit never does less than nothing.
    float D = std::max(0.f, (1 - r) * Degats * static_cast<float>(f));
    // Mana shield.
    if (modes.AuraType == 3) {
        const float sh = std::min(1.f, 0.05f * static_cast<float>(GetSpells()[6]) + 0.25f);
        if (vitals.Mana >= D * sh) {
            vitals.Mana -= D * sh;
            D *= 1 - sh;
        }
    }
    // Freezing.
    if (MagicType == DamageKind::Ice && Random::Range(0, H - L + 4) == 0 && afflictions.Ice == 0) {
        Freeze(D, L);
        return;
    }
    // Poison.
    if (MagicType == DamageKind::Poison && afflictions.Poison == 0) {
        afflictions.Poison = (L - H) * 24 + 120;
        const int bonus = inv ? inv->GetBonusPoison() : 0;
        afflictions.Poison = static_cast<int>(std::floor(static_cast<float>(afflictions.Poison) *
                                                         static_cast<float>(std::max(0, 1 - bonus / 100))));
    }
    vitals.Life = std::max(0.f, vitals.Life - D);
    if (vitals.Life <= 0) {
        Die();
        return;
    }
    if (afflictions.Ice == 0) {
        if (MagicType == DamageKind::Ice)
            PlaceEffect("Effect/Ice");
        else if (MagicType == DamageKind::Fire)
            PlaceEffect("Effect/Explosion");
    }
    // Counter-attack.
    if (!Cible && Attacker) {
        Cible = Attacker;
        Destination = Attacker->Position();
    }
}

void PlayerManager::Die() {
    Play("Dead");
    Actif = false;
    ActionNb = 0;
    Timer = 0;
    Dead = true;
    InPortal = true;
    OutPortal = false;
    GlobalVars::CountHeroDeath();
}

void PlayerManager::Freeze(float Degats, int level) {
    if (GlobalVars::IsPaused() || Dead) return;
    vitals.Life = std::max(0.f, vitals.Life - Degats);
    if (vitals.Life <= 0) {
        Die();
        return;
    }
    if (afflictions.Ice == 0) {
        afflictions.Ice = std::max(level - stats.Level, 0) + 24;
        const int bonus = Bag() ? Bag()->GetBonusIce() : 0;
        afflictions.Ice = static_cast<int>(std::floor(static_cast<float>(afflictions.Ice) *
                                                      static_cast<float>(std::max(0, 1 - bonus / 100))));
    }
}

void PlayerManager::DrinkLife() {
    if (purse.PotionLife > 0 && vitals.Life < vitals.MaxLife) {
        --purse.PotionLife;
        vitals.Life = std::min(vitals.Life + 0.25f * vitals.MaxLife, vitals.MaxLife);
    }
}

void PlayerManager::DrinkMana() {
    if (purse.PotionMana > 0 && vitals.Mana < vitals.MaxMana) {
        --purse.PotionMana;
        vitals.Mana = std::min(vitals.Mana + 0.5f * vitals.MaxMana, vitals.MaxMana);
    }
}

void PlayerManager::AddLife(float val) {
    vitals.Life = std::min(vitals.Life + val, vitals.MaxLife);
}
