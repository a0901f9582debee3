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
    d.Life = Life;
    d.Mana = Mana;
    d.AuraType = AuraType;
    d.AttackType = AttackType;
    d.FlecheType = FlecheType;
    d.Level = Level;
    d.Strength = Strength;
    d.Intelligence = Intelligence;
    d.Dexterity = Dexterity;
    d.Vitality = Vitality;
    d.Experience = Experience;
    d.NextLevel = NextLevel;
    d.StartLevel = StartLevel;
    d.CaracPoints = CaracPoints;
    d.MagicPoints = MagicPoints;
    d.PotionMana = PotionMana;
    d.PotionLife = PotionLife;
    d.Gold = Gold;
    d.Spells.emplace(Spells.begin(), Spells.end());
    if (!Files::WriteAtomic(FileName(), d.Write())) Log::Write("Save Sprite: could not write " + FileName());
}

void PlayerManager::CreateAura() {
    static const struct {
        const char* path;
        float d;
    } kAuras[] = {{"Effect/RedCircle", 0},    {"Effect/BlueCircle", -0.07f}, {"Effect/Shield", 0.15f},
                  {"Effect/YellowCircle", 0}, {"Effect/RedBubbles", -0.02f}, {"Effect/HolyAura", 0}};
    ActorParts::RemoveNow(Aura.get());
    Aura = nullptr;
    if (AuraType < 1 || AuraType > 6) return;
    const auto& a = kAuras[AuraType - 1];
    Aura = ActorParts::Attach(a.path, gameObject, {0, a.d, 0}, false);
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
    Life = std::isnan(d->Life) ? MaxLife : d->Life;
    Mana = std::isnan(d->Mana) ? MaxMana : d->Mana;
    AuraType = d->AuraType;
    AttackType = d->AttackType;
    FlecheType = d->FlecheType;
    CreateAura();
    bool clamped = false;
    Level = Bounded(d->Level, 1, MaxLevel, "Level", clamped);
    Strength = Bounded(d->Strength, 0, kMaxFigure, "Strength", clamped);
    Intelligence = Bounded(d->Intelligence, 0, kMaxFigure, "Intelligence", clamped);
    Dexterity = Bounded(d->Dexterity, 0, kMaxFigure, "Dexterity", clamped);
    Vitality = Bounded(d->Vitality, 0, kMaxFigure, "Vitality", clamped);
    Experience = Bounded(d->Experience, 0, kMaxExperience, "Experience", clamped);
    NextLevel = Bounded(d->NextLevel, 0, kMaxExperience, "NextLevel", clamped);
    StartLevel = Bounded(d->StartLevel, 0, kMaxExperience, "StartLevel", clamped);
    CaracPoints = Bounded(d->CaracPoints, 0, kMaxFigure, "CaracPoints", clamped);
    MagicPoints = Bounded(d->MagicPoints, 0, kMaxFigure, "MagicPoints", clamped);
    // A null list is a hero who learned no skill yet, as a new record holds.
    if (d->Spells)
        Spells.assign(d->Spells->begin(), d->Spells->end());
    else
        Spells.assign(8, 0);
    // Every skill lookup reads eight entries; a shorter list from a damaged file is padded.
    if (Spells.size() < 8) Spells.resize(8, 0);
    for (int& level : Spells) level = Bounded(level, 0, kMaxFigure, "a skill level", clamped);
    PotionMana = Bounded(d->PotionMana, 0, kMaxFigure, "PotionMana", clamped);
    PotionLife = Bounded(d->PotionLife, 0, kMaxFigure, "PotionLife", clamped);
    Gold = Bounded(d->Gold, 0, std::numeric_limits<int>::max(), "Gold", clamped);
}
