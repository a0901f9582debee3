// The player file of a save slot: slot digit + "Player.dat".
#include <cmath>
#include <limits>

#include "actors/ActorParts.h"
#include "actors/PlayerDatas.h"
#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "core/RecordFile.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace {
std::string FileName() {
    return std::to_string(GlobalVars::Slot) + "Player.dat";
}
}  // namespace

void PlayerManager::Save() const {
    PlayerDatas d;
    d.Dead = Dead;
    d.Life = vitals.Life;
    d.Mana = vitals.Mana;
    d.AuraType = modes.AuraType;
    d.AttackType = modes.AttackType;
    d.FlecheType = modes.FlecheType;
    d.Level = stats.Level;
    d.Strength = stats.Strength;
    d.Intelligence = stats.Intelligence;
    d.Dexterity = stats.Dexterity;
    d.Vitality = stats.Vitality;
    d.Experience = progress.Experience;
    d.NextLevel = progress.NextLevel;
    d.StartLevel = progress.StartLevel;
    d.CaracPoints = progress.CaracPoints;
    d.MagicPoints = progress.MagicPoints;
    d.PotionMana = purse.PotionMana;
    d.PotionLife = purse.PotionLife;
    d.Gold = purse.Gold;
    d.Spells.emplace(progress.Spells.begin(), progress.Spells.end());
    if (!Files::WriteAtomic(FileName(), d.Write())) Log::Write("Save Sprite: could not write " + FileName());
}

void PlayerManager::CreateAura() {
    static const struct {
        const char* path;
        float d;
    } kAuras[] = {{"Effect/RedCircle", 0},    {"Effect/BlueCircle", -0.07f}, {"Effect/Shield", 0.15f},
                  {"Effect/YellowCircle", 0}, {"Effect/RedBubbles", -0.02f}, {"Effect/HolyAura", 0}};
    ActorParts::RemoveNow(effects.Aura.get());
    effects.Aura = nullptr;
    if (modes.AuraType < 1 || modes.AuraType > 6) return;
    const auto& a = kAuras[modes.AuraType - 1];
    effects.Aura = ActorParts::Attach(a.path, gameObject, {0, a.d, 0}, false);
}

namespace {
// Far beyond anything a played hero reaches; a file holding more is damaged in that field, and the
// figures derived from it (life, mana, damage) must not overflow.
constexpr int kMaxFigure = 1000000;
constexpr int kMaxExperience = 1000000000;

int Bounded(int v, int lo, int hi, const char* what, bool& clamped) {
    if (v >= lo && v <= hi) return v;
    clamped = true;
    Log::Write(std::string("Load Sprite: ") + what + " " + std::to_string(v) +
               " out of range, brought into " + std::to_string(lo) + ".." + std::to_string(hi));
    return v < lo ? lo : hi;
}
}  // namespace

void PlayerManager::Load() {
    // No file, or a damaged one (logged and set aside): the hero stays as constructed.
    auto d = RecordFile::Load<PlayerDatas>(FileName(), "Load Sprite");
    if (!d) return;
    Dead = d->Dead;
    vitals.Life = std::isnan(d->Life) ? vitals.MaxLife : d->Life;
    vitals.Mana = std::isnan(d->Mana) ? vitals.MaxMana : d->Mana;
    modes.AuraType = d->AuraType;
    modes.AttackType = d->AttackType;
    modes.FlecheType = d->FlecheType;
    CreateAura();
    bool clamped = false;
    stats.Level = Bounded(d->Level, 1, MaxLevel, "Level", clamped);
    stats.Strength = Bounded(d->Strength, 0, kMaxFigure, "Strength", clamped);
    stats.Intelligence = Bounded(d->Intelligence, 0, kMaxFigure, "Intelligence", clamped);
    stats.Dexterity = Bounded(d->Dexterity, 0, kMaxFigure, "Dexterity", clamped);
    stats.Vitality = Bounded(d->Vitality, 0, kMaxFigure, "Vitality", clamped);
    progress.Experience = Bounded(d->Experience, 0, kMaxExperience, "Experience", clamped);
    progress.NextLevel = Bounded(d->NextLevel, 0, kMaxExperience, "NextLevel", clamped);
    progress.StartLevel = Bounded(d->StartLevel, 0, kMaxExperience, "StartLevel", clamped);
    progress.CaracPoints = Bounded(d->CaracPoints, 0, kMaxFigure, "CaracPoints", clamped);
    progress.MagicPoints = Bounded(d->MagicPoints, 0, kMaxFigure, "MagicPoints", clamped);
    // A null list is a hero who learned no skill yet, as a new record holds.
    if (d->Spells)
        progress.Spells.assign(d->Spells->begin(), d->Spells->end());
    else
        progress.Spells.assign(8, 0);
    // Every skill lookup reads eight entries; a shorter list from a damaged file is padded.
    if (progress.Spells.size() < 8) progress.Spells.resize(8, 0);
    for (int& level : progress.Spells) level = Bounded(level, 0, kMaxFigure, "a skill level", clamped);
    purse.PotionMana = Bounded(d->PotionMana, 0, kMaxFigure, "PotionMana", clamped);
    purse.PotionLife = Bounded(d->PotionLife, 0, kMaxFigure, "PotionLife", clamped);
    purse.Gold = Bounded(d->Gold, 0, std::numeric_limits<int>::max(), "Gold", clamped);
}
