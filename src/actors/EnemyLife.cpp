// An enemy's creation for the current stage, the hits it takes, its death and return, and its part
// of the stage file.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "actors/ActorParts.h"
#include "actors/EnemyManager.h"
#include "actors/HudLink.h"
#include "actors/Lightning.h"
#include "actors/PlayerManager.h"
#include "actors/StageActors.h"
#include "core/GameSounds.h"
#include "core/GlobalVars.h"
#include "core/RecordFields.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "world/Board.h"
#include "world/EnemyDatas.h"
#include "world/StageDirector.h"

namespace {
void StripClone(std::string& name) {
    const std::string suffix = "(Clone)";
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.erase(name.size() - suffix.size());
}
struct BossInfo {
    EnemyKind kind;
    DamageKind magic;
    const char* special;
    int aura;
    const char* desc;
    const char* auraName;
};
constexpr BossInfo kBosses[] = {
    {EnemyKind::BeetleQueen, DamageKind::Poison, "Poison", 0, "Throws poisoned balls", "GreenCircle"},
    {EnemyKind::SkeletKing, DamageKind::Plain, "", 0, "Resurects Skeletons", "RedStar"},
    {EnemyKind::Dragon, DamageKind::Fire, "", 0, "All magic immunity", "YellowCircle"},
    {EnemyKind::Diable, DamageKind::Plain, "Vampire", 6, "Life leech - Fire immunity", "RedCircle"},
};
// The champions' specials, in the order the draws count them.
enum Champion {
    Brutal,
    VeryFast,
    ExtraHealth,
    Electrified,
    FireBall,
    IceBall,
    IceRing,
    FireDamage,
    IceDamage,
    PoisonDamage,
    Vampire
};
// A champion's special by the name the stage file keeps for it ("Special"): its description, its
// aura, the spell it casts and the damage it gives, so that a champion read back from a file does
// what the one drawn did.
struct ChampionInfo {
    Champion id;
    std::string_view special;
    const char* desc;
    const char* auraName;
    EnemyCast cast = EnemyCast::None;
    std::optional<DamageKind> magic{};
};
constexpr ChampionInfo kChampions[] = {
    {Brutal, "Brutal", "Extra damage", "YellowCircle"},
    {VeryFast, "Very fast", "Very fast", "RedCircle"},
    {ExtraHealth, "Extra Health", "Extra Health", "RedBubbles"},
    {Electrified, "Electrified", "Electrified", "Lightning"},
    {FireBall, "Fire Ball", "Throws Fireballs", "Fire", EnemyCast::FireBall},
    {IceBall, "Ice Ball", "Throws Iceballs", "BlueCircle", EnemyCast::IceBall},
    {IceRing, "Ice ring", "Ice ring", "BlueCircle", EnemyCast::IceRing},
    {FireDamage, "Fire damage", "Gives fire damage", "Fire", EnemyCast::None, DamageKind::Fire},
    {IceDamage, "Ice damage", "Gives ice damage", "BlueCircle", EnemyCast::None, DamageKind::Ice},
    {PoisonDamage, "Poison damage", "Gives poison damage", "GreenCircle", EnemyCast::None,
     DamageKind::Poison},
    {Vampire, "Vampire", "Life leech", "RedCircle"},
};
// The draws pick a champion by its place in the table.
constexpr bool InOrder() {
    for (size_t k = 0; k < std::size(kChampions); ++k)
        if (kChampions[k].id != static_cast<Champion>(k)) return false;
    return std::size(kChampions) == Vampire + 1;
}
static_assert(InOrder());

const ChampionInfo* FindChampion(std::string_view special) {
    for (const auto& c : kChampions)
        if (c.special == special) return &c;
    return nullptr;
}

const BossInfo* FindBoss(EnemyKind kind) {
    for (const auto& b : kBosses)
        if (kind == b.kind) return &b;
    return nullptr;
}
}  // namespace

void EnemyManager::Describe(Fields& f) {
    std::string magic;
    f.Field("MagicType", magic);
    if (!magic.empty()) {
        const auto kind = ParseDamageKind(magic);
        if (!kind) throw std::invalid_argument("\"" + magic + "\" is no kind of damage");
        traits.MagicType = *kind;
    }
    f.Field("DistDetect", traits.DistDetect);
    f.Field("DistAttack", traits.DistAttack);
    f.Field("EnemySpeed", traits.EnemySpeed);
    f.Field("EnemyLife", traits.EnemyLife);
    f.Field("DmgMin", traits.DmgMin);
    f.Field("DmgMax", traits.DmgMax);
    f.Field("Cadence", traits.Cadence);
    Sprite::Describe(f);
}

void EnemyManager::BecomeChampion(int n) {
    const ChampionInfo& c = kChampions[n];
    powers.Special = std::string(c.special);
    powers.SpecialDesc = c.desc;
    powers.AuraName = c.auraName;
    cast_ = c.cast;
    if (c.magic) traits.MagicType = *c.magic;
}

void EnemyManager::CreateAura() {
    ActorParts::RemoveNow(effects.Aura.get());
    effects.Aura = nullptr;
    if (!powers.AuraName.empty())
        effects.Aura = ActorParts::Attach("Effect/" + powers.AuraName, gameObject, {}, false);
}

void EnemyManager::Init(bool special) {
    SetKind(SpriteKind::Enemy);
    StripClone(gameObject->name);
    species_ = EnemyKindOf(Name());
    Board* board = StageBoard();
    const bool quest = board && board->GetLvlType() >= 2 * GlobalVars::NbStage;
    const int L = quest ? HeroLevel() + 2 : std::min(HeroLevel(), 2 * GlobalVars::CurrentStage + 1);
    const float fl = static_cast<float>(L);
    rank.Level = L;
    vitals.MaxLife = vitals.Life = traits.EnemyLife * fl;
    rank.EnemyStrengh = 2 * fl + 2;
    traits.DmgMin = traits.DmgMin * 0.5f * fl;
    traits.DmgMax = traits.DmgMax * 0.75f * fl;
    if (const BossInfo* b = FindBoss(species_)) {
        rank.Boss = 2;
        rank.EnemyStrengh = 15 * fl + 15;
        traits.MagicType = b->magic;
        powers.Special = b->special;
        if (b->aura) powers.AuraType = b->aura;
        powers.SpecialDesc = b->desc;
        powers.AuraName = b->auraName;
        CreateAura();
    } else if (special) {
        rank.Boss = 1;
        rank.Scale = 1.3f;
        gameObject->localScale = {1.3f, 1.3f, 1};
        traits.DmgMin *= 3;
        traits.DmgMax *= 3;
        vitals.MaxLife = vitals.Life = vitals.MaxLife * 8;
        powers.AuraType = Random::Range(0, 7);
        switch (powers.AuraType) {
            case 0:
                traits.DmgMin *= 2;
                traits.DmgMax *= 2;
                BecomeChampion(Brutal);
                break;
            case 1:
                traits.Cadence = 15;
                traits.EnemySpeed = 10;
                BecomeChampion(VeryFast);
                break;
            case 2:
                vitals.MaxLife = vitals.Life = vitals.MaxLife * 2;
                BecomeChampion(ExtraHealth);
                break;
            case 3:
                BecomeChampion(Electrified);
                break;
            case 4:
                BecomeChampion(FireBall + Random::Range(0, 3));  // a fire ball, an ice ball or an ice ring
                break;
            case 5:
                BecomeChampion(FireDamage + Random::Range(0, 3));  // fire, ice or poison on its blows
                break;
            default:
                BecomeChampion(Vampire);
                break;
        }
        CreateAura();
    } else {
        const EnemyKind n = Species();
        if (n == EnemyKind::IceDaemon)
            powers.SpecialDesc = "Ice immunity";
        else if (n == EnemyKind::LavaTroll || n == EnemyKind::FireSkelet || n == EnemyKind::Daemon)
            powers.SpecialDesc = "Fire immunity";
        else if (n == EnemyKind::Bat)
            powers.SpecialDesc = "Lightning immunity";
        else if (n == EnemyKind::Ghost || n == EnemyKind::Shadow)
            powers.SpecialDesc = "Physical attacks resistance";
    }
    const int k = 3 * (GlobalVars::CurrentStage / (5 * GlobalVars::NbStage));
    if (k > 0) {
        const float fk = static_cast<float>(k);
        vitals.MaxLife *= fk;
        vitals.Life *= fk;
        rank.EnemyStrengh *= fk;
        traits.DmgMin *= fk;
        traits.DmgMax *= fk;
    }
}

// The stage file keeps the description in English; it is shown in the current language, a boss's two
// parts ("Life leech - Fire immunity") each on its own, and a text the game does not know as it is.
std::string EnemyManager::GetDesc() const {
    static constexpr std::pair<std::string_view, int> kIds[] = {
        {"Throws poisoned balls", 270},
        {"Resurects Skeletons", 271},
        {"All magic immunity", 272},
        {"Life leech", 273},
        {"Fire immunity", 274},
        {"Extra damage", 275},
        {"Very fast", 276},
        {"Extra Health", 277},
        {"Electrified", 278},
        {"Throws Fireballs", 279},
        {"Throws Iceballs", 280},
        {"Ice ring", 281},
        {"Gives fire damage", 282},
        {"Gives ice damage", 283},
        {"Gives poison damage", 284},
        {"Ice immunity", 285},
        {"Lightning immunity", 286},
        {"Physical attacks resistance", 287},
    };
    auto shown = [](std::string_view part) {
        for (const auto& [key, id] : kIds)
            if (part == key) return GlobalVars::SetText(id);
        return std::string(part);
    };
    constexpr std::string_view joint = " - ";
    const std::string_view desc = powers.SpecialDesc;
    const auto cut = desc.find(joint);
    if (cut == std::string_view::npos) return shown(desc);
    return shown(desc.substr(0, cut)) + std::string(joint) + shown(desc.substr(cut + joint.size()));
}

Vec3 EnemyManager::EffectOffset() const {
    const EnemyKind n = Species();
    if (n == EnemyKind::Beetle || n == EnemyKind::Spitter || n == EnemyKind::Bat ||
        n == EnemyKind::Scorpion || n == EnemyKind::Snake)
        return {0, 0, 0};
    return {0, 0.2f, 0};
}

void EnemyManager::Effect(const char* path) {
    GameObject* e = ActorParts::Attach(path, gameObject, EffectOffset(), false);
    // Under a mirrored enemy the effect turns back so its picture reads the right way.
    if (e && gameObject->localScale.x == -1 && gameObject->localScale.y == 1) e->localScale = {-1, 1, 1};
}

bool EnemyManager::Touched(float degats, DamageKind type, float fire, float ice, float lightning,
                           float holy) {
    if (GlobalVars::IsPaused() || Dead) return false;
    GameSounds* sounds = Sounds();
    // Electric retaliation (the draw is made for everyone).
    if (Random::Range(0, 5 - rank.Level / 2) == 0 && powers.AuraType == 3) {
        if (GameObject* bolt = Spawn("Projectiles/Sprite/Lightning", gameObject->Position()))
            if (auto* l = bolt->GetComponent<::Lightning>()) l->InitEnemy({0, 0, 0});
        if (sounds && sounds->Electricity && GlobalVars::Effects) sounds->Electricity->Play();
    }
    // Immunities.
    const EnemyKind n = Species();
    if (n == EnemyKind::Dragon) {
        if (type == DamageKind::Ice || type == DamageKind::Fire || type == DamageKind::Lightning)
            type = DamageKind::Plain;
        fire = ice = lightning = 0;
    } else if (n == EnemyKind::IceDaemon) {
        if (type == DamageKind::Ice) type = DamageKind::Plain;
        ice = 0;
    } else if (n == EnemyKind::LavaTroll || n == EnemyKind::FireSkelet || n == EnemyKind::Daemon ||
               n == EnemyKind::Diable) {
        if (type == DamageKind::Fire) type = DamageKind::Plain;
        fire = 0;
    } else if (n == EnemyKind::Bat) {
        if (type == DamageKind::Lightning) type = DamageKind::Plain;
        lightning = 0;
    } else if (n == EnemyKind::Ghost || n == EnemyKind::Shadow) {
        if (Random::Range(0.f, 1.f) < 0.75f && type != DamageKind::Shock) degats = 0;
    }
    if (degats == 0 && fire == 0 && ice == 0 && lightning == 0 && holy == 0) {
        Effect("Effect/Missed");
        return false;
    }
    const int heroLevel = HeroLevel();
    if (Random::Range(0, rank.Level - heroLevel + 4) == 0 && type == DamageKind::Ice &&
        afflictions.Ice == 0) {
        Freeze(degats + fire + ice + lightning, heroLevel);
        return true;
    }
    if (type == DamageKind::Lightning) {
        if (afflictions.Lightning != 0) return true;
        afflictions.Lightning = 1;
    }
    vitals.Life = std::max(0.f, vitals.Life - degats - fire - ice - lightning - holy);
    if (vitals.Life <= 0) {
        Dying();
        return true;
    }
    if (afflictions.Ice != 0) return true;
    frame.Riposte = true;
    if (type == DamageKind::Ice)
        Effect("Effect/Ice");
    else if (type == DamageKind::Fire)
        Effect("Effect/Explosion");
    else if (type == DamageKind::Shock)
        Effect("Effect/Choc");
    else if (type == DamageKind::Holy)
        Effect("Effect/HolyEffect");
    if ((type == DamageKind::Shock || type == DamageKind::Heavy || Random::Range(0, 4) == 0) &&
        !frame.Attack && !frame.Hit) {
        frame.Hit = true;
        frame.Attack = false;
        Play(gameObject->Position().y > 0 ? "HitSE" : "HitNW");
    }
    return true;
}

void EnemyManager::Freeze(float Degats, int level) {
    if (GlobalVars::IsPaused() || Dead || Species() == EnemyKind::IceDaemon || Species() == EnemyKind::Dragon)
        return;
    vitals.Life = std::max(0.f, vitals.Life - Degats);
    if (vitals.Life <= 0) {
        Dying();
        return;
    }
    if (afflictions.Ice == 0) afflictions.Ice = std::max(level - rank.Level, 1) * 6 + 48;
}

void EnemyManager::Dying() {
    Board* board = StageBoard();
    StageDirector* stage = Director();
    StageActors* cast = Stage();
    ActorParts::SetSorting(gameObject, "Floors", 9);
    ActorParts::SetSorting(effects.Shadow.get(), "Floors", 8);
    Play("Dead");
    frame.Timer = 0;
    Dead = true;
    frame.Hit = frame.Attack = false;
    if (PlayerManager* hero = Hero()) hero->AddExp(rank.Level, false);
    const bool stageBoss = rank.Boss == 2 && board && board->IsBoss();
    GlobalVars::CountEnemyDeath(stageBoss);
    if (GlobalVars::Killed > 2) HudLink::ShowTuto(1);
    if (GlobalVars::Killed > 5) HudLink::HideTuto(1);
    if (GlobalVars::TotalKilled >= 1000 && stage) stage->UnlockAchievement(Achievement::Butcher);
    if (cast) cast->DropObject(gameObject->Position(), rank.Boss == 2 ? 2 : rank.Boss == 1 ? 1 : 0);
    if (stageBoss) {
        board->AddEndStage();
        if (Species() == EnemyKind::BeetleQueen)
            stage->UnlockAchievement(Achievement::Insecticide);
        else if (Species() == EnemyKind::Diable)
            stage->UnlockAchievement(Achievement::DaemonLord);
    }
}

void EnemyManager::Resurrecte() {
    ActorParts::Attach("Effect/LevelUp", gameObject, {}, false);
    Dead = false;
    Restart();
}

void EnemyManager::Restart() {
    if (!Dead) vitals.Life = vitals.MaxLife;
    frame.Hit = frame.Attack = false;
    frame.Timer = 0;
    Play("StopSE");
}

namespace {
// Each member an enemy's record keeps beside the enemy's own: the one list behind Save and Load. The
// game makes enemies of level 1 to the hero's level + 2; a file holding more is brought back into
// that range, so that experience, damage and freezing figures stay within an int.
template <class Enemy, class Datas, class Visit>
void PairFile(Enemy& e, Datas& d, Visit&& visit) {
    visit(e.Path, d.Path);
    visit(e.gameObject->localPosition.x, d.PosX);
    visit(e.gameObject->localPosition.y, d.PosY);
    visit(e.rank.Level, d.Level, RecordFields::Range{1, PlayerManager::MaxLevel + 2});
    visit(e.powers.AuraType, d.AuraType);
    visit(e.powers.AuraName, d.AuraName);
    visit(e.Dead, d.Dead);
    visit(e.rank.Boss, d.Boss);
    visit(e.powers.Special, d.Special);
    visit(e.powers.SpecialDesc, d.SpecialDesc);
    visit(e.traits.DmgMin, d.DmgMin);
    visit(e.traits.DmgMax, d.DmgMax);
    visit(e.traits.Cadence, d.Cadence);
    visit(e.traits.EnemySpeed, d.EnemySpeed);
    visit(e.vitals.MaxLife, d.MaxLife);
    visit(e.rank.EnemyStrengh, d.EnemyStrengh);
}
}  // namespace

EnemyDatas EnemyManager::Save() const {
    EnemyDatas d;
    PairFile(*this, d, RecordFields::ToRecord);
    return d;
}

void EnemyManager::Load(const EnemyDatas& e) {
    SetKind(SpriteKind::Enemy);
    PairFile(*this, e, RecordFields::FromRecordFn{"Load Stage: an enemy"});
    // The file keeps the special by name only: its spell and the damage it gives come back from it.
    if (const ChampionInfo* c = FindChampion(powers.Special)) {
        cast_ = c->cast;
        if (c->magic) traits.MagicType = *c->magic;
    }
    // The file keeps no depth: a loaded enemy stands at 0.
    gameObject->localPosition.z = 0;
    StripClone(gameObject->name);
    species_ = EnemyKindOf(Name());
    if (rank.Boss == 1) {
        rank.Scale = 1.3f;
        gameObject->localScale = {1.3f, 1.3f, 1};
    }
    if (!powers.AuraName.empty()) {
        if (powers.AuraName == "Aura1" || powers.AuraName == "Aura4")
            powers.AuraName = "BlueCircle";
        else if (powers.AuraName == "Aura2")
            powers.AuraName = "RedCircle";
        else if (powers.AuraName == "Aura3")
            powers.AuraName = "YellowCircle";
        if (const BossInfo* b = FindBoss(species_)) powers.AuraName = b->auraName;
        CreateAura();
    }
    if (!Dead)
        vitals.Life = vitals.MaxLife;
    else
        vitals.Life = 0;
}
