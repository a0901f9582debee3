// savetool as players and developers run it: dump, write back, check.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "items/InvDatas.h"
#include "platform/NrbfJson.h"
#include "records/VectorFiles.h"
#include "world/StageDatas.h"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int exit;
    std::string output;  // standard output and error together
};

ToolRun Savetool(const std::string& args) {
    std::string command = std::string(STONECRAWL_BIN_DIR) + "/savetool " + args + " 2>&1";
    ToolRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    int status = pclose(pipe);
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

class SavetoolTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("savetool-test-" + std::to_string(getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(SavetoolTest, DumpWriteCheckRoundTrip) {
    for (const char* name : {"Stats", "0Player", "1Player_nan", "1Quest_nullboss", "0Inventory", "0_Stage_6",
                             "1_Stage_-1_old", "2_Stage_12_big"}) {
        std::string dat = VectorPath(std::string(name) + ".dat");
        std::string golden = ReadText(VectorPath(std::string(name) + ".json"));
        ToolRun dump = Savetool("dump '" + dat + "'");
        EXPECT_EQ(dump.exit, 0) << name;
        EXPECT_EQ(dump.output, golden) << name;

        fs::path json = dir_ / "in.json";
        fs::path out = dir_ / (std::string(name) + ".dat");
        std::ofstream(json) << dump.output;
        EXPECT_EQ(Savetool("write " + Quoted(json) + " " + Quoted(out)).exit, 0) << name;
        ToolRun check = Savetool("check " + Quoted(out));
        EXPECT_EQ(check.exit, 0) << check.output;
        EXPECT_NE(check.output.find("valid "), std::string::npos) << check.output;
        EXPECT_EQ(Savetool("dump " + Quoted(out)).output, golden) << name;
    }
    // Only the written files remain: no temporary file is left behind.
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(dir_))
        files += entry.path().extension() == ".dat" || entry.path().filename() == "in.json" ? 1 : 100;
    EXPECT_EQ(files, 9u);
}

TEST_F(SavetoolTest, CopyReadsAndWritesTheRecordAgainAndRefusesADamagedFile) {
    for (const char* name : {"Stats", "1Player_nan", "1Quest_nullboss", "0Inventory", "2_Stage_12_big"}) {
        const std::string dat = VectorPath(std::string(name) + ".dat");
        const fs::path out = dir_ / (std::string(name) + ".dat");
        ToolRun copy = Savetool("copy '" + dat + "' " + Quoted(out));
        EXPECT_EQ(copy.exit, 0) << name << ": " << copy.output;
        EXPECT_EQ(Savetool("dump " + Quoted(out)).output, ReadText(VectorPath(std::string(name) + ".json")))
            << name;
    }
    const fs::path cut = dir_ / "cut.dat", out = dir_ / "cut-copy.dat";
    const std::string bytes = ReadText(VectorPath("0Player.dat"));
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    ToolRun copy = Savetool("copy " + Quoted(cut) + " " + Quoted(out));
    EXPECT_EQ(copy.exit, 1);
    EXPECT_FALSE(fs::exists(out)) << "nothing written from a file that could not be read";
}

TEST_F(SavetoolTest, ADamagedFileFailsTheCheckWithOneLine) {
    Nrbf::Bytes bytes = ReadBytes(VectorPath("0Player.dat"));
    bytes.resize(400);
    fs::path file = dir_ / "0Player.dat";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 400);
    ToolRun check = Savetool("check " + Quoted(file));
    EXPECT_EQ(check.exit, 1);
    EXPECT_NE(check.output.find("runs past the end"), std::string::npos) << check.output;
    EXPECT_EQ(check.output.find('\n'), check.output.size() - 1) << check.output;
    EXPECT_EQ(Savetool("dump " + Quoted(file)).exit, 1);
}

TEST_F(SavetoolTest, AWriteThatFailsLeavesTheOldFileAlone) {
    fs::path out = dir_ / "0Quest.dat";
    fs::copy_file(VectorPath("0Quest.dat"), out);
    fs::path json = dir_ / "bad.json";
    std::ofstream(json) << R"({"record": "QuestDatas", "value": {"Finished": true}})";
    ToolRun write = Savetool("write " + Quoted(json) + " " + Quoted(out));
    EXPECT_EQ(write.exit, 1);
    EXPECT_NE(write.output.find("QuestDatas.QuestState: missing"), std::string::npos) << write.output;
    EXPECT_EQ(ReadText(out.string()), ReadText(VectorPath("0Quest.dat")));
}

TEST_F(SavetoolTest, TheLibraryNameCanBeGiven) {
    fs::path out = dir_ / "Stats.dat";
    std::string json = VectorPath("Stats.json");
    ASSERT_EQ(Savetool("--library 'Other, Version=1.0.0.0' write '" + json + "' " + Quoted(out)).exit, 0);
    EXPECT_EQ(Savetool("check " + Quoted(out)).exit, 1);
    EXPECT_EQ(Savetool("--library 'Other, Version=1.0.0.0' check " + Quoted(out)).exit, 0);
}

TEST_F(SavetoolTest, WrongUseShowsTheUsage) {
    ToolRun run = Savetool("frobnicate");
    EXPECT_EQ(run.exit, 2);
    EXPECT_NE(run.output.find("usage:"), std::string::npos);
}

// A stage file as .NET writes it with null tutorial flags, a null list, a null piece and a null
// matrix: dumped with nulls, written back byte for byte.
TEST_F(SavetoolTest, NullsDumpAsNullAndWriteBackTheSameBytes) {
    std::string error;
    std::optional<StageDatas> stage = StageDatas::Read(ReadBytes(VectorPath("0_Stage_6.dat")), &error);
    ASSERT_TRUE(stage) << error;
    stage->GUITutos.reset();
    stage->Chests.reset();
    stage->MMAlpha.reset();
    (*stage->Elements)[1].reset();
    (*stage->Enemies)[0]->Special.reset();
    const Nrbf::Bytes bytes = stage->Write();
    fs::path dat = dir_ / "0_Stage_6.dat";
    std::ofstream(dat, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ToolRun dump = Savetool("dump " + Quoted(dat));
    ASSERT_EQ(dump.exit, 0) << dump.output;
    for (const char* line :
         {"\"GUITutos\": null", "\"Chests\": null", "\"MMAlpha\": null", "\"Special\": null"})
        EXPECT_NE(dump.output.find(line), std::string::npos) << line;
    EXPECT_NE(dump.output.find("\"Elements\": [\n      {"), std::string::npos);
    EXPECT_NE(dump.output.find("},\n      null,\n"), std::string::npos);

    fs::path json = dir_ / "in.json";
    fs::path out = dir_ / "out.dat";
    std::ofstream(json) << dump.output;
    ASSERT_EQ(Savetool("write " + Quoted(json) + " " + Quoted(out)).exit, 0);
    EXPECT_TRUE(ReadBytes(out.string()) == bytes);
    EXPECT_EQ(Savetool("check " + Quoted(out)).exit, 0);
}

// A bag of a thousand nulls and then an item: the writer lays the nulls out as one short run, and
// the reader refuses a stream that needs more value slots than it has bytes. write refuses to make
// such a file, with the reason check gives for it, and leaves the old file alone.
TEST_F(SavetoolTest, WriteRefusesAStreamCheckWouldRefuseWithTheSameReason) {
    nlohmann::json document = nlohmann::json::parse(ReadText(VectorPath("0Inventory.json")));
    nlohmann::json& bag = document["value"]["Package"];
    const nlohmann::json item = bag[0];
    bag = nlohmann::json::array();
    for (int i = 0; i < 1000; ++i) bag.push_back(nullptr);
    bag.push_back(item);

    std::string error;
    std::optional<InvDatas> record = Nrbf::Json::Load<InvDatas>(document["value"], &error);
    ASSERT_TRUE(record) << error;
    const Nrbf::Bytes bytes = record->Write();
    const fs::path made = dir_ / "made.dat";
    std::ofstream(made, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ToolRun check = Savetool("check " + Quoted(made));
    ASSERT_EQ(check.exit, 1) << check.output;
    const std::string reason = check.output.substr(made.string().size());  // ": at byte ...\n"

    const fs::path json = dir_ / "bag.json", out = dir_ / "0Inventory.dat";
    std::ofstream(json) << document.dump();
    fs::copy_file(VectorPath("0Inventory.dat"), out);
    ToolRun write = Savetool("write " + Quoted(json) + " " + Quoted(out));
    EXPECT_EQ(write.exit, 1);
    EXPECT_EQ(write.output, json.string() + reason);
    EXPECT_TRUE(ReadText(out.string()) == ReadText(VectorPath("0Inventory.dat")))
        << "the old file is replaced";
}

}  // namespace
