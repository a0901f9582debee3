// What the writer chooses where a record built by the game has no stream history.
#include <gtest/gtest.h>

#include "actors/PlayerDatas.h"
#include "items/InvDatas.h"
#include "records/StreamBytes.h"
#include "records/VectorFiles.h"
#include "world/QuestDatas.h"

namespace {

TEST(WriterTest, ANewListIsWrittenAsAddingItsItemsOneByOneLeavesIt) {
    PlayerDatas player;
    player.Spells = std::vector<int32_t>{1, 2, 3, 4, 5};
    std::string error;
    std::optional<PlayerDatas> back = PlayerDatas::Read(player.Write(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Spells, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(back->Spells->StreamCapacity, 8);
    EXPECT_EQ(back->Spells->StreamVersion, 5);
}

TEST(WriterTest, BagHolesStayInTheirCells) {
    ItemsDatas sword;
    sword.Type = "Sword";
    ItemsDatas helmet;
    helmet.Type = "Helmet";
    InvDatas inventory;
    inventory.Package = std::vector<std::optional<ItemsDatas>>{sword, std::nullopt, helmet};
    std::string error;
    std::optional<InvDatas> back = InvDatas::Read(inventory.Write(), &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->Package->size(), 3u);
    EXPECT_EQ((*back->Package)[0]->Type, "Sword");
    EXPECT_FALSE((*back->Package)[1]);
    EXPECT_EQ((*back->Package)[2]->Type, "Helmet");
    EXPECT_EQ((*back->Package)[2]->BonusSkill, std::vector<int32_t>(8, 0));
}

TEST(WriterTest, AListReadFromAFileKeepsItsBookkeeping) {
    // A hero whose skills were changed in place: .NET counted 15 changes of the 8-entry list.
    Nrbf::Bytes bytes = ReadBytes(VectorPath("0Player.dat"));
    PutI32(bytes, Find(bytes, "_version") + 8 + 6 + 5 + 4, 15);
    std::string error;
    std::optional<PlayerDatas> player = PlayerDatas::Read(bytes, &error);
    ASSERT_TRUE(player) << error;
    EXPECT_EQ(player->Spells->StreamVersion, 15);
    EXPECT_TRUE(player->Write() == bytes);
}

TEST(WriterTest, AListWithMoreRoomThanTheStreamHasBytesReadsBack) {
    // A bag that once held thousands of items and was emptied, or was made with new List(4096):
    // .NET writes its spare room as one run of nulls, so the stream is far shorter than the list.
    InvDatas inventory;
    inventory.Package->push_back(ItemsDatas{});
    inventory.Package->StreamCapacity = 4096;
    inventory.Package->StreamVersion = 2001;
    Nrbf::Bytes bytes = inventory.Write();
    ASSERT_LT(bytes.size(), 2048u);
    std::string error;
    std::optional<InvDatas> back = InvDatas::Read(bytes, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, inventory);
    EXPECT_EQ(back->Package->StreamCapacity, 4096);
    EXPECT_TRUE(back->Write() == bytes);
}

TEST(WriterTest, TheLibraryNameIsASettingBothSidesMustShare) {
    Nrbf::Options mine{"MyRecords, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null"};
    InvDatas inventory;
    inventory.Head = ItemsDatas{};
    inventory.Package->push_back(ItemsDatas{});
    Nrbf::Bytes bytes = inventory.Write(mine);
    EXPECT_LT(Find(bytes, mine.library), bytes.size());
    EXPECT_EQ(Find(bytes, Nrbf::kDefaultLibrary), bytes.size());
    std::string error;
    EXPECT_FALSE(InvDatas::Read(bytes, &error));
    EXPECT_NE(error.find("belongs to library \"MyRecords"), std::string::npos) << error;
    std::optional<InvDatas> back = InvDatas::Read(bytes, &error, mine);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, inventory);
}

TEST(WriterTest, BrokenTextIsWrittenAsReplacementCharactersAndReadsBack) {
    QuestDatas quest;
    quest.QuestBoss = "Boss\xFF\xC3";
    std::string error;
    std::optional<QuestDatas> back = QuestDatas::Read(quest.Write(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->QuestBoss, "Boss\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
