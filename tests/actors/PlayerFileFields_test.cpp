// The player file read into the hero and written again. The record gives every member a value no
// other member holds, each inside the range a loaded figure is held to, so a member that is
// forgotten, or read from or written to its neighbour, shows under its own name; and the hero writes
// the same bytes back.
#include <gtest/gtest.h>

#include <utility>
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

// A record member and the getter through which the game reads it from the hero.
const std::pair<int32_t PlayerDatas::*, int (PlayerManager::*)() const> kFigures[] = {
    {&PlayerDatas::AuraType, &PlayerManager::GetAuraType},
    {&PlayerDatas::AttackType, &PlayerManager::GetAttackType},
    {&PlayerDatas::FlecheType, &PlayerManager::GetFlecheType},
    {&PlayerDatas::Level, &PlayerManager::GetLevel},
    {&PlayerDatas::Strength, &PlayerManager::GetStrength},
    {&PlayerDatas::Intelligence, &PlayerManager::GetIntelligence},
    {&PlayerDatas::Dexterity, &PlayerManager::GetDexterity},
    {&PlayerDatas::Vitality, &PlayerManager::GetVitality},
    {&PlayerDatas::Experience, &PlayerManager::GetExperience},
    {&PlayerDatas::NextLevel, &PlayerManager::GetNextLevel},
    {&PlayerDatas::StartLevel, &PlayerManager::GetStartLevel},
    {&PlayerDatas::CaracPoints, &PlayerManager::GetCaracPoints},
    {&PlayerDatas::MagicPoints, &PlayerManager::GetMagicPoints},
    {&PlayerDatas::PotionMana, &PlayerManager::GetPotionMana},
    {&PlayerDatas::PotionLife, &PlayerManager::GetPotionLife},
    {&PlayerDatas::Gold, &PlayerManager::GetGold},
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
    for (const auto& [member, get] : kFigures) EXPECT_EQ(((*w.hero).*get)(), d.*member);
    EXPECT_EQ(w.hero->GetOriginSpells(), (std::vector<int>{41, 42, 43, 44, 45, 46, 47, 48}));

    ASSERT_TRUE(Files::Delete("0Player.dat"));
    w.hero->Save();
    EXPECT_EQ(Files::Read("0Player.dat"), bytes);
}
