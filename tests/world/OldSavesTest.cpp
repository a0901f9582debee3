/*
 * Checks the conversion of save files from an older stage numbering. Stages numbered from 0 up
 * move five numbers higher, get the type of their new number and have the picture numbers of their
 * decor pieces remapped; stages -1 and -2 keep their names but are converted too. The conversion
 * tests fill the save directory, call ConvertOldVersion, then compare file names and whole records
 * with ones built from the kPieces table. Restart comes before the settings are read back, so
 * those checks see what reached the disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "core/GlobalVars.h"
#include "core/SaveDirFixture.h"
#include "core/SaveFiles.h"
#include "platform/Files.h"
#include "platform/FilesTesting.h"
#include "platform/Settings.h"
#include "support/ReadAll.h"
#include "world/OldSaves.h"
#include "world/StageDatas.h"

namespace {

Files::Bytes Golden(const std::string& name) {
    // Binary mode keeps the record's bytes as they are on platforms that translate line ends.
    std::ifstream in(std::string(STONECRAWL_SHARED_DIR) + "/nrbf-vectors/" + name, std::ios::binary);
    std::string text = ReadAll(in);
    return Files::Bytes(text.begin(), text.end());
}

// PosX and Layer are the same for each piece and not default-looking, so a comparison of whole
// records shows if the conversion touches more than EltNb.
ElementDatas Piece(std::optional<std::string> path, int eltNb) {
    ElementDatas e;
    e.Path = std::move(path);
    e.EltNb = eltNb;
    e.PosX = 1.28f;
    e.Layer = "Floors";
    return e;
}

// Decor pieces of an old stage file, and the picture numbers they must have once converted.
const struct {
    // The whole path decides, not its beginning: SolX keeps 30 where Sol turns 30 into 6. A piece
    // without a path keeps its number.
    std::optional<std::string> path;
    // The rows sit on both sides of the limits. Sol 24 stays while Sol 25 becomes 1, and MurBG 1
    // becomes 5 while MurBG 8 stays.
    int before, after;
} kPieces[] = {
    {"Decors/Textures/Sol", 30, 6},    {"Decors/Textures/Sol", 24, 24},
    {"Decors/Textures/Sol", 25, 1},    {"Decors/Textures/MurHG", 7, 15},
    {"Decors/Textures/MurHG", 12, 20}, {"Decors/Textures/MurHD", 7, 9},
    {"Decors/Textures/MurBG", 1, 5},   {"Decors/Textures/MurBG", 8, 8},
    {"Decors/Textures/MurBD", 5, 1},   {"Decors/Textures/Columns", 6, 2},
    {"Decors/Textures/CoinBD", 9, 1},  {"Decors/Textures/CoinHG", 1, 4},
    {"Decors/Textures/CoinB", 3, 7},   {"Decors/Textures/CoinGHD", 12, 10},
    {"Decors/Textures/Roads", 14, 14}, {"Decors/Textures/Buildings", 3, 3},
    {"Decors/Textures/SolX", 30, 30},  {std::nullopt, 30, 30},
};

// An old stage file's record: the golden stage (enemies, chests, matrix, tutorials) with the pieces
// above and a start position telling which old stage it was.
StageDatas OldStage(int o) {
    std::string error;
    auto stage = StageDatas::Read(Golden("0_Stage_6.dat"), &error);
    EXPECT_TRUE(stage) << error;
    // The golden stage's own pieces must go, because Converted matches pieces with kPieces by
    // index.
    stage->Elements->clear();
    for (const auto& p : kPieces) stage->Elements->push_back(Piece(p.path, p.before));
    // Stage o carries its number in the record, so a file that ends up under another stage's name
    // no longer compares equal.
    stage->StartPosX = static_cast<float>(o);
    // No test here expects type 77, so a conversion that forgot to set the type would be noticed.
    stage->Type = 77;
    return *stage;
}

// The same record as the conversion must leave it: only the type and the picture numbers differ.
StageDatas Converted(StageDatas old, int type) {
    old.Type = type;
    // Piece k takes the result of row k, so the record must list its pieces in the order of
    // kPieces and hold no more of them than the table has rows.
    for (size_t k = 0; k < old.Elements->size(); ++k) (*old.Elements)[k]->EltNb = kPieces[k].after;
    return old;
}

// A missing file gives nullopt without failing by itself, and the caller's comparison then fails.
// A file that is there but can't be parsed also reports the reader's error.
std::optional<StageDatas> ReadStage(const std::string& name) {
    auto bytes = Files::Read(name);
    if (!bytes) return std::nullopt;
    std::string error;
    auto stage = StageDatas::Read(*bytes, &error);
    EXPECT_TRUE(stage) << name << ": " << error;
    return stage;
}

// Keyed by name and holding the full contents, so two equal snapshots rule out renamed, added and
// deleted files as well as changed bytes.
std::map<std::string, Files::Bytes> Snapshot() {
    std::map<std::string, Files::Bytes> files;
    for (const std::string& name : Files::List()) files[name] = *Files::Read(name);
    return files;
}

class OldSavesTest : public SaveDirFixture {};

TEST_F(OldSavesTest, NumbersAndTypes) {
    const struct {
        // Numbers from 0 up move by five, so 19 gives 24. The negative ones stay where they are.
        int o, n;
    } numbers[] = {{0, 5}, {7, 12}, {19, 24}, {20, 25}, {100, 105}, {-1, -1}, {-2, -2}};
    for (const auto& c : numbers) EXPECT_EQ(OldSaves::NewStageNumber(c.o), c.n) << c.o;

    const struct {
        // Types repeat every twenty stages: 5 and 25 both give 5, 4 and 24 both give 0. The
        // negative stages stand outside that cycle with types of their own.
        int n, type;
    } types[] = {{0, 4},  {4, 0},  {5, 5},  {6, 1},  {9, 1},  {10, 6}, {11, 2}, {12, 2},
                 {20, 4}, {24, 0}, {25, 5}, {39, 3}, {40, 4}, {-1, 8}, {-2, 9}};
    for (const auto& c : types) EXPECT_EQ(OldSaves::StageType(c.n), c.type) << c.n;

    for (const auto& p : kPieces)
        EXPECT_EQ(OldSaves::NewEltNb(p.path, p.before), p.after)
            << p.path.value_or("null") << " " << p.before;
}

// With eight stages the old and new ranges overlap: 5, 6 and 7 are names of both. Converting
// upwards would write stage 0 over old stage 5 before that one was read, so the order of work
// matters here.
TEST_F(OldSavesTest, ASlotOfEightOldStagesBecomesStagesFiveToTwelve) {
    for (int o = 0; o <= 7; ++o) Put(SaveFiles::Stage(0, o), OldStage(o).Write());
    Put(SaveFiles::Stage(0, -2), OldStage(-2).Write());
    Put(SaveFiles::Stage(0, -1), Golden("1_Stage_-1_old.dat"));  // a file as the old game wrote it
    Put("0Player.dat", Golden("0Player.dat"));
    // Slot 1: two good files, one that is garbage and one cut short.
    Put(SaveFiles::Stage(1, 0), OldStage(0).Write());
    Put(SaveFiles::Stage(1, 1), OldStage(1).Write());
    Put(SaveFiles::Stage(1, 2), std::string(300, 'z'));
    const Files::Bytes whole = OldStage(3).Write();
    // The full record has to be longer than 400 bytes for this to be a cut.
    Put(SaveFiles::Stage(1, 3), Files::Bytes(whole.begin(), whole.begin() + 400));
    // Slot 2: only a quest stage, and an unreadable highest stage.
    Put(SaveFiles::Stage(2, -1), OldStage(-1).Write());
    Put(SaveFiles::Stage(2, 4), std::string());

    ASSERT_TRUE(OldSaves::ConvertOldVersion());

    std::vector<std::string> expected = {"0Player.dat"};
    for (int n : {-2, -1, 5, 6, 7, 8, 9, 10, 11, 12}) expected.push_back(SaveFiles::Stage(0, n));
    // Old stages 2 and 3 of this slot can't be read and are gone afterwards, under the old name
    // and the new one.
    for (int n : {5, 6}) expected.push_back(SaveFiles::Stage(1, n));
    expected.push_back(SaveFiles::Stage(2, -1));
    // Names sort as text, which puts 0_Stage_10.dat before 0_Stage_5.dat, unlike the order they
    // were added in.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SaveFileNames(), expected);

    const int types[] = {5, 1, 1, 1, 1, 6, 2, 2};  // stages 5 to 12
    for (int o = 0; o <= 7; ++o) {
        SCOPED_TRACE(o);
        auto stage = ReadStage(SaveFiles::Stage(0, o + 5));
        ASSERT_TRUE(stage);
        EXPECT_EQ(*stage, Converted(OldStage(o), types[o]));
    }
    EXPECT_EQ(ReadStage(SaveFiles::Stage(0, -2)), Converted(OldStage(-2), 9));
    std::string error;
    StageDatas oldQuest = *StageDatas::Read(Golden("1_Stage_-1_old.dat"), &error);
    EXPECT_EQ(ReadStage(SaveFiles::Stage(0, -1)), Converted(oldQuest, 8));
    EXPECT_EQ(ReadStage(SaveFiles::Stage(1, 6)), Converted(OldStage(1), 1));
    EXPECT_EQ(Files::Read("0Player.dat"), Golden("0Player.dat"));

    const std::string log = ReadLog();
    EXPECT_NE(log.find("Convert Stage eror:\n1_Stage_2.dat"), std::string::npos) << log;
    EXPECT_NE(log.find("Convert Stage eror:\n1_Stage_3.dat"), std::string::npos) << log;
    EXPECT_NE(log.find("Convert Stage eror:\n2_Stage_4.dat"), std::string::npos) << log;

    // What the next start finds on disk: the highest stages, and the version that stops a second run.
    Restart();
    EXPECT_EQ(Settings::GetInt("0_MaxStage", -1), 12);
    // Old stage 3 was the highest file of slot 1 but failed, so the maximum is 6, from old stage
    // 1, and not 8.
    EXPECT_EQ(Settings::GetInt("1_MaxStage", -1), 6);
    // The one numbered stage of slot 2 failed, and a quest stage doesn't count towards the
    // maximum.
    EXPECT_FALSE(Settings::HasKey("2_MaxStage"));
    EXPECT_EQ(Settings::GetString("Version"), "v3.0");
    EXPECT_FALSE(Settings::HasKey(OldSaves::ProgressKey));

    // A second run that did not stop at the version would move stage 5 on to 10.
    const auto before = Snapshot();
    OldSaves::ConvertOldVersion();
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(OldSavesTest, AFreshInstallationFindsNothing) {
    // The conversion reports success and stores the version even with no files to convert.
    ASSERT_TRUE(OldSaves::ConvertOldVersion());
    EXPECT_TRUE(SaveFileNames().empty());
    Restart();
    for (int s = 0; s < 3; ++s) EXPECT_FALSE(Settings::HasKey(std::to_string(s) + "_MaxStage"));
    EXPECT_EQ(Settings::GetString("Version"), "v3.0");
}

TEST_F(OldSavesTest, AConversionCutShortResumesWithoutShiftingConvertedStagesAgain) {
    // The game was stopped after old stages 3 and 2 of slot 0 became 8 and 7.
    Put(SaveFiles::Stage(0, 0), OldStage(0).Write());
    Put(SaveFiles::Stage(0, 1), OldStage(1).Write());
    Put(SaveFiles::Stage(0, 7), Converted(OldStage(2), 1).Write());
    Put(SaveFiles::Stage(0, 8), Converted(OldStage(3), 1).Write());
    Put(SaveFiles::Stage(1, 0), OldStage(0).Write());
    // File names alone can't tell a converted stage 7 from an old one. Without this record the
    // resumed run would move 7 to 12 and 8 to 13.
    Settings::SetString(OldSaves::ProgressKey, "0 1 8");
    ASSERT_TRUE(Settings::Flush());
    // The progress has to be read back from disk, as it would be after a real stop.
    Restart();

    ASSERT_TRUE(OldSaves::ConvertOldVersion());

    std::vector<std::string> expected = {"0_Stage_5.dat", "0_Stage_6.dat", "0_Stage_7.dat", "0_Stage_8.dat",
                                         "1_Stage_5.dat"};
    EXPECT_EQ(SaveFileNames(), expected);
    EXPECT_EQ(ReadStage("0_Stage_5.dat"), Converted(OldStage(0), 5));
    EXPECT_EQ(ReadStage("0_Stage_7.dat"), Converted(OldStage(2), 1));
    EXPECT_EQ(ReadStage("0_Stage_8.dat"), Converted(OldStage(3), 1));
    Restart();
    // Stage 8 was finished before the stop, so the resumed run must still count it, though it
    // converts nothing higher than old stage 1 in this slot.
    EXPECT_EQ(Settings::GetInt("0_MaxStage"), 8);
    EXPECT_EQ(Settings::GetInt("1_MaxStage"), 5);
}

TEST_F(OldSavesTest, AStageThatCannotBeWrittenIsDroppedAndTheRestConverted) {
    Put(SaveFiles::Stage(0, 0), OldStage(0).Write());
    Put(SaveFiles::Stage(0, 1), OldStage(1).Write());
    FilesTesting::FailNextWriteAfter(10);  // old stage 1 is rewritten first

    ASSERT_TRUE(OldSaves::ConvertOldVersion());

    // Nothing of the failed stage stays behind, neither the old 0_Stage_1.dat nor a partly written
    // 0_Stage_6.dat.
    EXPECT_EQ(SaveFileNames(), std::vector<std::string>{"0_Stage_5.dat"});
    EXPECT_NE(ReadLog().find("Convert Stage eror:\n0_Stage_1.dat"), std::string::npos);
    Restart();
    EXPECT_EQ(Settings::GetInt("0_MaxStage"), 5);
}

}  // namespace
