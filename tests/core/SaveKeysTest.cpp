#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/SaveKeys.h"

namespace {

// Existing settings stores hold these exact spellings; a changed key would silently lose a slot's data.
TEST(SaveKeysTest, SlotKeysAreTheSlotDigitAndTheSuffix) {
    const std::array<std::string, 10> slot1 = {"1_Classe",   "1_MaxStage",  "1_killed", "1_Boss",
                                               "1_Dead",     "1_Objects",   "1_Chests", "1_Experience",
                                               "1_TutoShop", "1_TutoPickUp"};
    EXPECT_EQ(SaveKeys::SlotKeys(1), slot1);
    EXPECT_EQ(SaveKeys::Killed(0), "0_killed");
    EXPECT_EQ(SaveKeys::Classe(2), "2_Classe");
    EXPECT_EQ(SaveKeys::TutoPickUp(2), "2_TutoPickUp");
}

TEST(SaveKeysTest, OldStageVersionKeysNameSlotThenStage) {
    EXPECT_EQ(SaveKeys::OldStageVersion(0, 0), "0_0Version");
    EXPECT_EQ(SaveKeys::OldStageVersion(2, 49), "2_49Version");
}

}  // namespace
