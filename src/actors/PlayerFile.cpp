// The player file of a save slot: slot digit + "Player.dat".
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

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

// Far beyond anything a played hero reaches; a file holding more is damaged in that field, and the
// figures derived from it (life, mana, damage) must not overflow.
constexpr int kMaxFigure = 1000000;
constexpr int kMaxExperience = 1000000000;

// What a loaded figure is brought into; flags and kinds are taken as stored.
struct Range {
    int lo = std::numeric_limits<int>::min();
    int hi = std::numeric_limits<int>::max();
};
constexpr Range kAsStored{};
constexpr Range kFigure{0, kMaxFigure};
constexpr Range kExperience{0, kMaxExperience};

int Bounded(int v, Range r, const std::string& what) {
    if (v >= r.lo && v <= r.hi) return v;
    Log::Write("Load Sprite: " + what + " " + std::to_string(v) + " out of range, brought into " +
               std::to_string(r.lo) + ".." + std::to_string(r.hi));
    return v < r.lo ? r.lo : r.hi;
}

// Hero from record. Life and mana carry the full value instead of a range: a NaN loads as full.
struct FromFile {
    void operator()(const char*, bool& to, bool from, Range) const { to = from; }
    void operator()(const char* name, int& to, int from, Range r) const { to = Bounded(from, r, name); }
    void operator()(const char*, float& to, float from, float full) const {
        to = std::isnan(from) ? full : from;
    }
    void operator()(const char*, std::vector<int>& to, const std::optional<Nrbf::List<int32_t>>& from,
                    Range r) const {
        // A null list is a hero who learned no skill yet, as a new record holds.
        if (from)
            to.assign(from->begin(), from->end());
        else
            to.assign(8, 0);
        // Every skill lookup reads eight entries; a shorter list from a damaged file is padded.
        if (to.size() < 8) to.resize(8, 0);
        for (int& level : to) level = Bounded(level, r, "a skill level");
    }
};

// Record from hero.
struct ToFile {
    template <class T, class Limit>
    void operator()(const char*, const T& from, T& to, Limit) const {
        to = from;
    }
    template <class Limit>
    void operator()(const char*, const std::vector<int>& from, std::optional<Nrbf::List<int32_t>>& to,
                    Limit) const {
        to.emplace(from.begin(), from.end());
    }
};
}  // namespace

template <class Self, class Datas, class Visit>
void PlayerManager::PairFile(Self& h, Datas& d, Visit&& visit) {
    visit("Dead", h.Dead, d.Dead, kAsStored);
    visit("Life", h.vitals.Life, d.Life, h.vitals.MaxLife);
    visit("Mana", h.vitals.Mana, d.Mana, h.vitals.MaxMana);
    visit("AuraType", h.modes.AuraType, d.AuraType, kAsStored);
    visit("AttackType", h.modes.AttackType, d.AttackType, kAsStored);
    visit("FlecheType", h.modes.FlecheType, d.FlecheType, kAsStored);
    visit("Level", h.stats.Level, d.Level, Range{1, MaxLevel});
    visit("Strength", h.stats.Strength, d.Strength, kFigure);
    visit("Intelligence", h.stats.Intelligence, d.Intelligence, kFigure);
    visit("Dexterity", h.stats.Dexterity, d.Dexterity, kFigure);
    visit("Vitality", h.stats.Vitality, d.Vitality, kFigure);
    visit("Experience", h.progress.Experience, d.Experience, kExperience);
    visit("NextLevel", h.progress.NextLevel, d.NextLevel, kExperience);
    visit("StartLevel", h.progress.StartLevel, d.StartLevel, kExperience);
    visit("CaracPoints", h.progress.CaracPoints, d.CaracPoints, kFigure);
    visit("MagicPoints", h.progress.MagicPoints, d.MagicPoints, kFigure);
    visit("PotionMana", h.purse.PotionMana, d.PotionMana, kFigure);
    visit("PotionLife", h.purse.PotionLife, d.PotionLife, kFigure);
    visit("Gold", h.purse.Gold, d.Gold, Range{0, std::numeric_limits<int>::max()});
    visit("Spells", h.progress.Spells, d.Spells, kFigure);
}

void PlayerManager::Save() const {
    PlayerDatas d;
    PairFile(*this, d, ToFile{});
    if (!Files::WriteAtomic(FileName(), d.Write())) Log::Write("Save Sprite: could not write " + FileName());
}

void PlayerManager::Load() {
    // No file, or a damaged one (logged and set aside): the hero stays as constructed.
    auto d = RecordFile::Load<PlayerDatas>(FileName(), "Load Sprite");
    if (!d) return;
    PairFile(*this, *d, FromFile{});
    CreateAura();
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
