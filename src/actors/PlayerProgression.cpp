// The hero's lasting state: new-game values, experience and levels, points, gold and potions.
#include <algorithm>
#include <limits>

#include "actors/ActorParts.h"
#include "actors/HudLink.h"
#include "actors/PlayerManager.h"
#include "core/GameSounds.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "items/SkillTree.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "world/StageDirector.h"

namespace {
// Experience and gold only grow; at the int limit they stay there rather than wrap to a negative.
int Saturated(int value, int amount) {
    // The test subtracts from the limit instead of adding to the value, because a signed sum that
    // overflows is undefined behaviour in C++. With amount 10, a value above max - 10 gives max.
    if (amount > 0 && value > std::numeric_limits<int>::max() - amount)
        return std::numeric_limits<int>::max();
    if (amount < 0 && value < std::numeric_limits<int>::min() - amount)
        return std::numeric_limits<int>::min();
    return value + amount;
}
}  // namespace

// Sets the starting numbers directly, without going through LevelUp, so it has to agree with the
// formulas used there.
void PlayerManager::Init() {
    stats.Level = 1;
    progress.Experience = 0;
    progress.NextLevel = 100;
    progress.StartLevel = 0;
    stats.Strength = stats.Intelligence = stats.Dexterity = stats.Vitality = 7;
    // These match the formulas in LevelUp with no item bonus: 7 * 10 + 200 = 270 life and 7 * 10 =
    // 70 mana. A change to one side needs the same change on the other.
    vitals.MaxLife = vitals.Life = 270;
    vitals.MaxMana = vitals.Mana = 70;
    progress.Spells = {1, 0, 0, 0, 0, 0, 0, 0};
    purse.PotionMana = 2;
    purse.PotionLife = 2;
    purse.Gold = 0;
    progress.CaracPoints = 0;
    progress.MagicPoints = 0;
}

// A higher enemy is worth 10 plus 5 per level of difference, and an equal or lower one 10 divided
// by the difference plus one, rounded down. At hero level 5, an enemy of level 7 gives 20, one of
// level 5 gives 10 and one of level 3 gives 3. Ten or more levels below gives 0.
void PlayerManager::AddExp(int EnemyLvl, bool Double) {
    if (Dead) return;
    const int H = stats.Level;
    int g = EnemyLvl > H ? 5 * (EnemyLvl - H) + 10 : 10 / (H - EnemyLvl + 1);
    if (Double) g *= 2;
    Inventory* inv = Bag();
    // The item bonus is added after the doubling, so Double does not multiply it, and it counts
    // even when the kill itself is worth 0.
    if (inv) g += inv->GetBonusExp();
    progress.Experience = Saturated(progress.Experience, g);
    if (progress.Experience < progress.NextLevel) {
        GlobalVars::CountExperience(progress.Experience);
        return;
    }
    // One level per kill, however much the kill was worth.
    LevelUp();
}

// Does not check experience: AddExp and StartAtLevel see to that before calling. Experience is a
// running total, never reset here, so anything beyond the new threshold counts towards the next
// level.
void PlayerManager::LevelUp() {
    const int H = stats.Level;
    progress.StartLevel = progress.NextLevel;
    // Uses the level being left, so the thresholds run 100, 200, 400, 700: leaving level 3 adds
    // 300 to 400.
    progress.NextLevel = Saturated(progress.NextLevel, 100 * H);
    stats.Level = H + 1;
    GlobalVars::CountExperience(progress.Experience, stats.Level);
    StageDirector* stage = Director();
    GameSounds* sounds = Sounds();
    if (stage) {
        if (stats.Level > 9) stage->UnlockAchievement(Achievement::Experienced);
        if (stats.Level >= 30) stage->UnlockAchievement(Achievement::Veteran);
    }
    HudLink::ShowTuto(3);
    stats.Vitality += 2;
    stats.Strength += 1;
    stats.Intelligence += 1;
    stats.Dexterity += 1;
    switch (Classe) {
        case HeroClass::Wizard:
            stats.Intelligence += 5;
            break;
        case HeroClass::Warrior:
            stats.Strength += 5;
            break;
        case HeroClass::Archer:
            stats.Dexterity += 5;
            break;
        case HeroClass::Necro:
            stats.Strength += 2;
            stats.Intelligence += 3;
            break;
    }
    Inventory* inv = Bag();
    // Computed after the attribute gains above, so they count at once. Going from level 1 to 2
    // without item bonuses, Vitality 9 gives 290 life.
    vitals.MaxLife = static_cast<float>((stats.Vitality + (inv ? inv->GetBonusVit() : 0)) * 10 + 200);
    vitals.MaxMana = static_cast<float>((stats.Intelligence + (inv ? inv->GetBonusInt() : 0)) * 10);
    progress.CaracPoints += 5;
    progress.MagicPoints += 1;
    if (inv) inv->UpdateHerosObject();
    // The refill comes after UpdateHerosObject, so it uses the maxima as they stand once that call
    // is done.
    vitals.Life = vitals.MaxLife;
    vitals.Mana = vitals.MaxMana;
    if (sounds && sounds->LevelUp && GlobalVars::Effects) sounds->LevelUp->Play();
    // An effect still held from an earlier level is reused, so several levels in a row do not
    // stack copies.
    if (!effects.Effect3) effects.Effect3 = ActorParts::Attach("Effect/LevelUp", nullptr, {}, false);
    if (effects.Effect3) effects.Effect3->SetParent(gameObject, true);
}

// Only raises: a hero already at L or above gains nothing. Each pass puts the experience right on
// the threshold, then LevelUp moves the threshold on.
void PlayerManager::StartAtLevel(int L) {
    // As if the hero had earned exactly the experience of each level on the way.
    while (stats.Level < L) {
        progress.Experience = progress.NextLevel;
        LevelUp();
    }
    // The effect left by the LevelUp calls is removed at once, so the hero does not start with it
    // showing.
    ActorParts::RemoveNow(effects.Effect3.get());
    effects.Effect3 = nullptr;
}

// Raises skills one point at a time in index order, asking SkillTree before each point. On a
// refusal it stops and returns false, but points already spent stay spent. Entries beyond the
// hero's skills are ignored, and a skill already above its target is left alone.
bool PlayerManager::RaiseSkillsTo(const std::vector<int>& levels, std::string* why) {
    for (size_t k = 0; k < levels.size() && k < progress.Spells.size(); ++k)
        while (progress.Spells[k] < levels[k]) {
            const int index = static_cast<int>(k);
            const std::string refusal =
                SkillTree::RaiseRefusal(Classe, index, stats.Level, progress.MagicPoints, GetSpells()[k]);
            if (!refusal.empty()) {
                if (why) *why = refusal;
                return false;
            }
            AddSpellPoint(index);
        }
    return true;
}

// Spends a point without checking that one is left, so the caller must do so. The same holds for
// the other three attributes.
void PlayerManager::AddStrength() {
    ++stats.Strength;
    --progress.CaracPoints;
}

void PlayerManager::AddDexterity() {
    ++stats.Dexterity;
    --progress.CaracPoints;
}

void PlayerManager::AddIntelligence() {
    ++stats.Intelligence;
    const float old = vitals.MaxMana;
    const int bonus = Bag() ? Bag()->GetBonusInt() : 0;
    vitals.MaxMana = static_cast<float>((stats.Intelligence + bonus) * 10);
    // Keeps the same share of mana: raising Intelligence from 7 to 8 moves the maximum from 70 to
    // 80, and 35 mana becomes 40. The test avoids a division by zero.
    if (old > 0) vitals.Mana = vitals.Mana * vitals.MaxMana / old;
    --progress.CaracPoints;
}

void PlayerManager::AddVitality() {
    ++stats.Vitality;
    const float old = vitals.MaxLife;
    const int bonus = Bag() ? Bag()->GetBonusVit() : 0;
    vitals.MaxLife = static_cast<float>((stats.Vitality + bonus) * 10 + 200);
    // Life keeps its share too: with the maximum going from 270 to 280, 135 life becomes 140.
    if (old > 0) vitals.Life = vitals.Life * vitals.MaxLife / old;
    --progress.CaracPoints;
}

// An index outside the list costs no point. Whether a point is available is not checked here;
// RaiseSkillsTo asks SkillTree first.
void PlayerManager::AddSpellPoint(int Spell) {
    if (Spell < 0 || static_cast<size_t>(Spell) >= progress.Spells.size()) return;
    ++progress.Spells[static_cast<size_t>(Spell)];
    --progress.MagicPoints;
}

void PlayerManager::ResetSpells() {
    // A mode left on could belong to a skill that the next line puts back to 0.
    modes.AuraType = modes.AttackType = modes.FlecheType = 0;
    progress.Spells = {1, 0, 0, 0, 0, 0, 0, 0};
}

void PlayerManager::AddGold(int Val) {
    purse.Gold = Saturated(purse.Gold, Val);
    GlobalVars::CountGold(Val);
    // Reached from 999999 gold upwards, and asked again on each later gain above that.
    if (purse.Gold > 999998 && Director()) Director()->UnlockAchievement(Achievement::Millionaire);
}

void PlayerManager::AddPotionLife() {
    // At 15 potions one more is lost without notice, and the caller is not told.
    purse.PotionLife = std::min(purse.PotionLife + 1, 15);
}

void PlayerManager::AddPotionMana() {
    purse.PotionMana = std::min(purse.PotionMana + 1, 15);
}
