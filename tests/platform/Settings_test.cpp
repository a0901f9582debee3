#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "platform/FilesTesting.h"
#include "platform/Settings.h"
#include "support/ReadAll.h"

namespace fs = std::filesystem;

namespace {
class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("stonecrawl-settings-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        Files::SetDataDir(dir_.string());
        Settings::Reload();
    }
    void TearDown() override {
        Files::SetDataDir("");
        fs::remove_all(dir_);
    }
    std::string ReadLog() {
        std::ifstream f(dir_ / "debug.log");
        return ReadAll(f);
    }
    fs::path dir_;
};
}  // namespace

TEST_F(SettingsTest, ValuesSurviveAFlushAndAReload) {
    Settings::SetInt("0_MaxStage", 12);
    Settings::SetString("Language", "ru");
    Settings::SetString("Name", "Щит «ë»");
    ASSERT_TRUE(Settings::Flush());
    Settings::SetInt("0_MaxStage", 99);  // not flushed: lost on reload
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("0_MaxStage"), 12);
    EXPECT_EQ(Settings::GetString("Language"), "ru");
    EXPECT_EQ(Settings::GetString("Name"), "Щит «ë»");
    EXPECT_TRUE(Settings::HasKey("Language"));
    EXPECT_EQ(Settings::GetInt("Language", -1), -1);  // a string is not an integer
    Settings::DeleteKey("Language");
    EXPECT_FALSE(Settings::HasKey("Language"));
    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("0_MaxStage"));
    EXPECT_EQ(Settings::GetString("Missing", "dflt"), "dflt");
}

TEST_F(SettingsTest, AWriteThatFailsHalfWayLeavesTheOldFile) {
    Settings::SetInt("Music", 1);
    ASSERT_TRUE(Settings::Flush());
    Settings::SetInt("Music", 0);
    Settings::SetString("Padding", std::string(500, 'x'));
    FilesTesting::FailNextWriteAfter(10);
    EXPECT_FALSE(Settings::Flush());
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("Music"), 1);
    EXPECT_FALSE(Settings::HasKey("Padding"));
    for (auto& e : fs::directory_iterator(dir_))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos);
}

TEST_F(SettingsTest, MissingOrCorruptFileGivesDefaultsAndALogLine) {
    EXPECT_EQ(Settings::GetInt("Effects", 1), 1);  // missing file: defaults, quietly
    for (const char* bad : {"{\"Effects\": 0", "[1, 2]", "\x00\x01garbage"}) {
        std::ofstream(dir_ / "settings.json") << bad;
        Settings::Reload();
        EXPECT_EQ(Settings::GetInt("Effects", 1), 1) << bad;
    }
    EXPECT_NE(ReadLog().find("settings.json is unreadable"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir_ / "settings.json.corrupt"));
    Settings::SetInt("Effects", 0);
    EXPECT_TRUE(Settings::Flush());  // the store recovers
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("Effects", 1), 0);
}

TEST_F(SettingsTest, AStoreFarLargerThanAnyTheGameWritesIsSetAsideAndTheDefaultsUsed) {
    std::ofstream(dir_ / "settings.json")
        << "{\"Effects\": 0, \"Padding\": \"" << std::string(2 << 20, 'x') << "\"}";
    Settings::Reload();
    EXPECT_EQ(Settings::GetInt("Effects", 1), 1);
    EXPECT_FALSE(Settings::HasKey("Padding"));
    EXPECT_TRUE(fs::exists(dir_ / "settings.json.corrupt"));
    EXPECT_FALSE(fs::exists(dir_ / "settings.json"));
    const std::string log = ReadLog();
    EXPECT_NE(log.find("settings.json is unreadable (more than 1048576 bytes), using defaults"),
              std::string::npos)
        << log;
}

// A value of the wrong kind, or a number beyond an int (which used to keep only its low bits:
// 4294967303 read as 7), gives the default with a log line naming the key; the other values stay.
TEST_F(SettingsTest, AValueOfTheWrongKindOrBeyondAnIntGivesTheDefaultAndIsLogged) {
    std::ofstream(dir_ / "settings.json") << R"({"0_MaxStage": "7", "1_MaxStage": 4294967303,
        "2_MaxStage": -4294967303, "Music": 1.5, "Effects": true, "Language": 3, "Sound": 1})";
    Settings::Reload();
    struct Case {
        const char* key;
        const char* logged;
    };
    for (const Case& c : {Case{"0_MaxStage", "\"0_MaxStage\" holds a text where a number belongs"},
                          Case{"1_MaxStage", "\"1_MaxStage\" holds 4294967303, neither"},
                          Case{"2_MaxStage", "\"2_MaxStage\" holds -4294967303, neither"},
                          Case{"Music", "\"Music\" holds 1.5, neither"},
                          Case{"Effects", "\"Effects\" holds true, neither"}}) {
        EXPECT_EQ(Settings::GetInt(c.key, -1), -1) << c.key;
        EXPECT_NE(ReadLog().find(c.logged), std::string::npos) << c.key << "\n" << ReadLog();
    }
    EXPECT_EQ(Settings::GetString("Language", "en"), "en");
    EXPECT_NE(ReadLog().find("\"Language\" holds a number where a text belongs"), std::string::npos);
    EXPECT_EQ(Settings::GetInt("Sound"), 1);
    EXPECT_FALSE(fs::exists(dir_ / "settings.json.corrupt"));
}

TEST_F(SettingsTest, FileNamesThatWouldLeaveTheDataFolderAreRefused) {
    for (const char* name : {"../evil", "a/b", "..", "", "x\\y"}) {
        EXPECT_FALSE(Files::WriteAtomic(name, {1, 2, 3})) << name;
        EXPECT_FALSE(Files::Read(name)) << name;
    }
    EXPECT_FALSE(fs::exists(dir_.parent_path() / "evil"));
    EXPECT_TRUE(Files::WriteAtomic("0Player.dat", {1, 2, 3}));
    EXPECT_EQ(*Files::Read("0Player.dat"), (Files::Bytes{1, 2, 3}));
    EXPECT_TRUE(Files::Delete("0Player.dat"));
    EXPECT_FALSE(Files::Exists("0Player.dat"));
}
