// Every file a saved game reads, damaged every way a phone can damage it: cut short, a flipped bit,
// emptied, a folder in its place, unreadable. The slot is continued: the game starts and plays, the
// damaged file is logged with the reason and kept aside as NAME.corrupt, and every other file of
// the slot and of the other slot is byte for byte what it was. The next save writes the file anew.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "GameRun.h"
#include "app/RunningStage.h"
#include "core/SaveFiles.h"
#include "platform/Files.h"
#include "platform/FilesTesting.h"
#include "support/ReadAll.h"
#include "world/QuestDatas.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return ReadAll(in);
}
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Every file of the folder but the log, with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().filename() != "debug.log")
            files[e.path().filename().string()] = ReadText(e.path());
    return files;
}

// Two slots in use: slot 0 saved on stages 1 and 2 (it continues on 2), slot 1 on stage 1, each with
// a quest file, the statistics and the settings.
struct Folder {
    fs::path path;
    ~Folder() { fs::remove_all(path); }
};
const fs::path& Pristine() {
    static const Folder dir{[] {
        fs::path d = fs::temp_directory_path() / ("stonecrawl-damaged-" + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::create_directories(d);
        for (int slot : {1, 0}) {
            GlobalVars::Reset();
            GlobalVars::Load = false;
            GlobalVars::Slot = slot;
            GlobalVars::Classe = slot == 0 ? HeroClass::Warrior : HeroClass::Archer;
            StageManager::HasDebugStart = true;
            StageManager::DebugStartStage = slot == 0 ? 2 : 1;
            TestPlatform p(d, 3);
            p->StartScene("Game");
            p.RunFrames(3);  // a new game saves on its first frame
            GlobalVars::TotalKilled = 12;
            if (slot == 0) {
                auto* director = StageManager::Running();
                director->StartStage(1);
                director->Save();
            }
            QuestDatas quest;
            quest.QuestNum = slot + 1;
            quest.QuestBoss = "Enemies/Dungeon/SkeletKing";
            EXPECT_TRUE(Files::WriteAtomic(SaveFiles::Quest(slot), quest.Write()));
        }
        StageManager::HasDebugStart = false;
        GlobalVars::Reset();
        return d;
    }()};
    return dir.path;
}

enum class Damage { Truncated, BitFlipped, Empty, Folder, Unreadable };

struct Case {
    const char* file;
    Damage damage;
    const char* reason;  // what the log line says about it
};

std::string Name(Damage d) {
    switch (d) {
        case Damage::Truncated:
            return "truncated";
        case Damage::BitFlipped:
            return "bit-flipped";
        case Damage::Empty:
            return "empty";
        case Damage::Folder:
            return "a folder";
        case Damage::Unreadable:
            return "unreadable";
    }
    return {};
}

// Damages the file in the folder; returns what must then stand as NAME.corrupt (its bytes).
std::string Inflict(const fs::path& dir, const Case& c) {
    const fs::path path = dir / c.file;
    std::string bytes = ReadText(path);
    switch (c.damage) {
        case Damage::Truncated:
            bytes.resize(bytes.size() / 2);
            break;
        case Damage::BitFlipped: {
            // In the root's class name for a record, in the opening brace for the settings: a flip
            // the reader notices (one inside a number only changes the number).
            const size_t at = c.file == std::string("settings.json") ? 0 : bytes.find("Datas") - 1;
            bytes[at] = static_cast<char>(bytes[at] ^ 0x04);
            break;
        }
        case Damage::Empty:
            bytes.clear();
            break;
        case Damage::Folder:
            fs::remove(path);
            fs::create_directory(path);
            WriteText(path / "inside", "x");
            return {};
        case Damage::Unreadable:
            // The tests run as root, whom permissions do not stop: the platform refuses the read.
            FilesTesting::FailReadOf(c.file, EACCES);
            return bytes;
    }
    WriteText(path, bytes);
    return bytes;
}

class DamagedFiles : public testing::TestWithParam<Case> {};

TEST_P(DamagedFiles, AreLoggedKeptAsideAndCostNothingElse) {
    const Case& c = GetParam();
    const fs::path dir =
        fs::temp_directory_path() / ("stonecrawl-damaged-case-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(Pristine(), dir);
    const std::string damaged = Inflict(dir, c);
    std::map<std::string, std::string> others = Snapshot(dir);
    others.erase(c.file);
    {
        GameRun g(GameRun::Continue{dir, 0});
        FilesTesting::FailReadOf("", 0);
        // It starts and plays: the hero walks to a tapped cell.
        ASSERT_TRUE(RunningStage::Hero());
        EXPECT_GT(g.Stage().SizeI, 0);
        g.ClearEnemies();
        StageGrid::Cell to;
        ASSERT_TRUE(g.FindOpenCell(3, to));
        g.TapWorld(g.CellWorld(to.i, to.j));
        g.Frames(60);
        EXPECT_EQ(g.HeroCell().i, to.i);
        EXPECT_EQ(g.HeroCell().j, to.j);

        const std::string log = ReadText(dir / "debug.log");
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
        EXPECT_NE(log.find(std::string("kept as ") + c.file + ".corrupt"), std::string::npos) << log;
        const fs::path aside = dir / (std::string(c.file) + ".corrupt");
        if (c.damage == Damage::Folder)
            EXPECT_TRUE(fs::is_directory(aside));
        else
            EXPECT_EQ(ReadText(aside), damaged);
        EXPECT_FALSE(fs::exists(dir / c.file));
        std::map<std::string, std::string> now = Snapshot(dir);
        now.erase(std::string(c.file) + ".corrupt");
        EXPECT_EQ(now, others);

        // The next save finds the name free.
        g.Director().Save();
        EXPECT_TRUE(fs::is_regular_file(dir / c.file));
    }
    fs::remove_all(dir);
}

std::vector<Case> Cases() {
    struct File {
        const char* name;
        const char* truncated;  // how the reader names each damage for this file
        const char* flipped;
    };
    const File files[] = {
        {"0_Stage_2.dat", "0_Stage_2.dat: at byte", "0_Stage_2.dat: StageDatas: expected class StageDatas"},
        {"0Player.dat", "Load Sprite eror:\n0Player.dat: at byte", "expected class PlayerDatas"},
        {"0Inventory.dat", "Load Inventory eror:\n0Inventory.dat: at byte", "expected class InvDatas"},
        {"0Quest.dat", "Load Quest eror:\n0Quest.dat: at byte", "expected class QuestDatas"},
        {"Stats.dat", "Load Stats eror:\nStats.dat: at byte", "expected class GlobalDatas"},
        {"settings.json", "Settings: settings.json is unreadable (",
         "Settings: settings.json is unreadable ("},
    };
    std::vector<Case> cases;
    for (const File& f : files) {
        const bool settings = f.name == std::string("settings.json");
        cases.push_back({f.name, Damage::Truncated, f.truncated});
        cases.push_back({f.name, Damage::BitFlipped, f.flipped});
        cases.push_back({f.name, Damage::Empty, settings ? f.truncated : "empty stream"});
        cases.push_back({f.name, Damage::Folder, "a folder stands in its place"});
        cases.push_back({f.name, Damage::Unreadable, "Permission denied"});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedFiles, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& param) {
                             std::string name =
                                 std::string(param.param.file) + "_" + Name(param.param.damage);
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
