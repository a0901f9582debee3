// The player file read into the hero and written again. The record gives every member a value no
// other member holds, each inside the range a loaded figure is held to, so a member that is
// forgotten, or read from or written to its neighbour, shows under its own name; and the hero writes
// the same bytes back.
#include <gtest/gtest.h>

#include <vector>

#include "ActorWorld.h"
#include "actors/PlayerDatas.h"
#include "core/SaveDirFixture.h"
#include "platform/Files.h"

namespace {
PlayerDatas Distinct() {
    PlayerDatas d;
    d.Dead = true;
    d.Life = 101.25f;
    d.Mana = 37.5f;
    int next = 1;
    for (int32_t* figure : {&d.AuraType, &d.AttackType, &d.FlecheType, &d.Level, &d.Strength, &d.Intelligence,
                            &d.Dexterity, &d.Vitality, &d.Experience, &d.NextLevel, &d.StartLevel,
                            &d.CaracPoints, &d.MagicPoints, &d.PotionMana, &d.PotionLife, &d.Gold})
        *figure = next++;
    d.Spells = Nrbf::List<int32_t>{41, 42, 43, 44, 45, 46, 47, 48};
    return d;
}

// A record member, its name and the getter through which the game reads it from the hero.
struct Figure {
    int32_t PlayerDatas::*member;
    const char* name;
    int (PlayerManager::*get)() const;
};
const Figure kFigures[] = {
    {&PlayerDatas::AuraType, "AuraType", &PlayerManager::GetAuraType},
    {&PlayerDatas::AttackType, "AttackType", &PlayerManager::GetAttackType},
    {&PlayerDatas::FlecheType, "FlecheType", &PlayerManager::GetFlecheType},
    {&PlayerDatas::Level, "Level", &PlayerManager::GetLevel},
    {&PlayerDatas::Strength, "Strength", &PlayerManager::GetStrength},
    {&PlayerDatas::Intelligence, "Intelligence", &PlayerManager::GetIntelligence},
    {&PlayerDatas::Dexterity, "Dexterity", &PlayerManager::GetDexterity},
    {&PlayerDatas::Vitality, "Vitality", &PlayerManager::GetVitality},
    {&PlayerDatas::Experience, "Experience", &PlayerManager::GetExperience},
    {&PlayerDatas::NextLevel, "NextLevel", &PlayerManager::GetNextLevel},
    {&PlayerDatas::StartLevel, "StartLevel", &PlayerManager::GetStartLevel},
    {&PlayerDatas::CaracPoints, "CaracPoints", &PlayerManager::GetCaracPoints},
    {&PlayerDatas::MagicPoints, "MagicPoints", &PlayerManager::GetMagicPoints},
    {&PlayerDatas::PotionMana, "PotionMana", &PlayerManager::GetPotionMana},
    {&PlayerDatas::PotionLife, "PotionLife", &PlayerManager::GetPotionLife},
    {&PlayerDatas::Gold, "Gold", &PlayerManager::GetGold},
};

class PlayerFileFields : public SaveDirFixture {};
}  // namespace

TEST_F(PlayerFileFields, EveryMemberIsReadIntoItsOwnFigureAndWrittenBackAsRead) {
    ActorWorld w;
    const PlayerDatas d = Distinct();
    const Nrbf::Bytes bytes = d.Write();
    ASSERT_TRUE(Files::WriteAtomic("0Player.dat", bytes));

    w.hero->Load();
    EXPECT_TRUE(w.hero->IsDead());
    EXPECT_FLOAT_EQ(w.hero->GetLife(), 101.25f);
    EXPECT_FLOAT_EQ(w.hero->GetMana(), 37.5f);
    for (const Figure& f : kFigures) EXPECT_EQ(((*w.hero).*f.get)(), d.*f.member) << f.name;
    EXPECT_EQ(w.hero->GetOriginSpells(), (std::vector<int>{41, 42, 43, 44, 45, 46, 47, 48}));

    ASSERT_TRUE(Files::Delete("0Player.dat"));
    w.hero->Save();
    EXPECT_EQ(Files::Read("0Player.dat"), bytes);
}
