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
    if (amount > 0 && value > std::numeric_limits<int>::max() - amount)
        return std::numeric_limits<int>::max();
    if (amount < 0 && value < std::numeric_limits<int>::min() - amount)
        return std::numeric_limits<int>::min();
    return value + amount;
}
}  // namespace

void PlayerManager::Init() {
    Level = 1;
    Experience = 0;
    NextLevel = 100;
    StartLevel = 0;
    Strength = Intelligence = Dexterity = Vitality = 7;
    MaxLife = Life = 270;
    MaxMana = Mana = 70;
    Spells = {1, 0, 0, 0, 0, 0, 0, 0};
    PotionMana = 2;
    PotionLife = 2;
    Gold = 0;
    CaracPoints = 0;
    MagicPoints = 0;
}

void PlayerManager::AddExp(int EnemyLvl, bool Double) {
    if (Dead) return;
    const int H = Level;
    int g = EnemyLvl > H ? 5 * (EnemyLvl - H) + 10 : 10 / (H - EnemyLvl + 1);
    if (Double) g *= 2;
    Inventory* inv = GlobalVars::Inventory;
    if (inv) g += inv->GetBonusExp();
    Experience = Saturated(Experience, g);
    if (Experience < NextLevel) {
        GlobalVars::CountExperience(Experience);
        return;
    }
    // One level per kill, however much the kill was worth.
    LevelUp();
}

void PlayerManager::LevelUp() {
    const int H = Level;
    StartLevel = NextLevel;
    NextLevel = Saturated(NextLevel, 100 * H);
    Level = H + 1;
    GlobalVars::CountExperience(Experience, Level);
    StageDirector* stage = GlobalVars::Stage;
    GameSounds* sounds = GlobalVars::Sounds;
    if (stage) {
        if (Level > 9) stage->UnlockAchievement(Achievement::Experienced);
        if (Level >= 30) stage->UnlockAchievement(Achievement::Veteran);
    }
    HudLink::ShowTuto(3);
    Vitality += 2;
    Strength += 1;
    Intelligence += 1;
    Dexterity += 1;
    switch (Classe) {
        case HeroClass::Wizard:
            Intelligence += 5;
            break;
        case HeroClass::Warrior:
            Strength += 5;
            break;
        case HeroClass::Archer:
            Dexterity += 5;
            break;
        case HeroClass::Necro:
            Strength += 2;
            Intelligence += 3;
            break;
    }
    Inventory* inv = GlobalVars::Inventory;
    MaxLife = static_cast<float>((Vitality + (inv ? inv->GetBonusVit() : 0)) * 10 + 200);
    MaxMana = static_cast<float>((Intelligence + (inv ? inv->GetBonusInt() : 0)) * 10);
    CaracPoints += 5;
    MagicPoints += 1;
    if (inv) inv->UpdateHerosObject();
    Life = MaxLife;
    Mana = MaxMana;
    if (sounds && sounds->LevelUp && GlobalVars::Effects) sounds->LevelUp->Play();
    if (!Effect3) Effect3 = ActorParts::Attach("Effect/LevelUp", nullptr, {}, false);
    if (Effect3) Effect3->SetParent(gameObject, true);
}

void PlayerManager::StartAtLevel(int L) {
    // As if the hero had earned exactly the experience of each level on the way.
    while (Level < L) {
        Experience = NextLevel;
        LevelUp();
    }
    ActorParts::RemoveNow(Effect3.get());
    Effect3 = nullptr;
}

bool PlayerManager::RaiseSkillsTo(const std::vector<int>& levels, std::string* why) {
    for (size_t k = 0; k < levels.size() && k < Spells.size(); ++k)
        while (Spells[k] < levels[k]) {
            const int index = static_cast<int>(k);
            const std::string refusal =
                SkillTree::RaiseRefusal(Classe, index, Level, MagicPoints, GetSpells()[k]);
            if (!refusal.empty()) {
                if (why) *why = refusal;
                return false;
            }
            AddSpellPoint(index);
        }
    return true;
}

void PlayerManager::AddStrength() {
    ++Strength;
    --CaracPoints;
}

void PlayerManager::AddDexterity() {
    ++Dexterity;
    --CaracPoints;
}

void PlayerManager::AddIntelligence() {
    ++Intelligence;
    const float old = MaxMana;
    const int bonus = GlobalVars::Inventory ? GlobalVars::Inventory->GetBonusInt() : 0;
    MaxMana = static_cast<float>((Intelligence + bonus) * 10);
    if (old > 0) Mana = Mana * MaxMana / old;
    --CaracPoints;
}

void PlayerManager::AddVitality() {
    ++Vitality;
    const float old = MaxLife;
    const int bonus = GlobalVars::Inventory ? GlobalVars::Inventory->GetBonusVit() : 0;
    MaxLife = static_cast<float>((Vitality + bonus) * 10 + 200);
    if (old > 0) Life = Life * MaxLife / old;
    --CaracPoints;
}

void PlayerManager::AddSpellPoint(int Spell) {
    if (Spell < 0 || static_cast<size_t>(Spell) >= Spells.size()) return;
    ++Spells[static_cast<size_t>(Spell)];
    --MagicPoints;
}

void PlayerManager::ResetSpells() {
    AuraType = AttackType = FlecheType = 0;
    Spells = {1, 0, 0, 0, 0, 0, 0, 0};
}

void PlayerManager::AddGold(int Val) {
    Gold = Saturated(Gold, Val);
    GlobalVars::CountGold(Val);
    if (Gold > 999998 && GlobalVars::Stage) GlobalVars::Stage->UnlockAchievement(Achievement::Millionaire);
}

void PlayerManager::AddPotionLife() {
    PotionLife = std::min(PotionLife + 1, 15);
}

void PlayerManager::AddPotionMana() {
    PotionMana = std::min(PotionMana + 1, 15);
}
