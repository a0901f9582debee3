// The files of one save replace their old copies together or not at all: a rename that fails halfway
// puts back what it had replaced, and a process killed halfway has it put back at the next start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/Files.h"
#include "platform/FilesTesting.h"
#include "support/ReadAll.h"

namespace fs = std::filesystem;

namespace {

class FilesBatch : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("stonecrawl-batch-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        Files::SetDataDir(dir_.string());
    }
    void TearDown() override {
        FilesTesting::FailRenameNumber(0, 0);
        Files::SetDataDir("");
        fs::remove_all(dir_);
    }
    static Files::Bytes B(const std::string& s) { return Files::Bytes(s.begin(), s.end()); }
    static void Put(const std::string& name, const std::string& text) {
        ASSERT_TRUE(Files::WriteAtomic(name, B(text)));
    }
    // Everything in the folder, hidden files too, but the log.
    std::map<std::string, std::string> Folder() const {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string name = e.path().filename().string();
            if (name == "debug.log") continue;
            std::ifstream in(e.path(), std::ios::binary);
            out[name] = e.is_regular_file() ? ReadAll(in) : "<folder>";
        }
        return out;
    }
    std::string Log() const {
        std::ifstream in(dir_ / "debug.log");
        return ReadAll(in);
    }
    // One save of three files over a, b, c (c new when absent).
    static bool SaveNew() {
        Files::BeginBatch();
        Files::WriteAtomic("a", B("new a"));
        Files::WriteAtomic("b", B("new b"));
        Files::WriteAtomic("c", B("new c"));
        return Files::CommitBatch();
    }
    fs::path dir_;
};

TEST_F(FilesBatch, AllReplacedTogetherAndNothingLeftBeside) {
    Put("a", "old a");
    Put("b", "old b");
    ASSERT_TRUE(SaveNew());
    const std::map<std::string, std::string> expected = {{"a", "new a"}, {"b", "new b"}, {"c", "new c"}};
    EXPECT_EQ(Folder(), expected);
}

TEST_F(FilesBatch, ARenameFailingHalfwayPutsBackWhatItHadReplaced) {
    Put("a", "old a");
    Put("b", "old b");
    const auto before = Folder();
    for (int failing : {1, 2, 3}) {
        SCOPED_TRACE(failing);
        FilesTesting::FailRenameNumber(failing, EIO);
        EXPECT_FALSE(SaveNew());
        EXPECT_EQ(Folder(), before);  // c, new in this save, is gone again
    }
    EXPECT_NE(Log().find("files of the save already replaced were put back"), std::string::npos);
}

TEST_F(FilesBatch, AFolderInPlaceOfOneFileReplacesNone) {
    Put("a", "old a");
    fs::create_directory(dir_ / "b");
    std::ofstream(dir_ / "b" / "inside") << "x";
    const auto before = Folder();
    EXPECT_FALSE(SaveNew());
    EXPECT_EQ(Folder(), before);
    EXPECT_NE(Log().find("cannot replace b: a folder stands in its place; none of the save's files"),
              std::string::npos);
}

// What a kill in the middle of the renames leaves: the journal, a kept copy of a, a already new, the
// new c in place and b not reached yet. The next start puts the previous save back whole.
TEST_F(FilesBatch, ASaveCutShortIsPutBackAtTheNextStart) {
    Put("a", "new a");
    Put(".a.keep", "old a");
    Put(".b.keep", "old b");
    Put("b", "old b");
    Put("c", "new c");
    Put(".save-batch", "keep a\nkeep b\nnew c\n");
    Files::SetDataDir(dir_.string());
    const std::map<std::string, std::string> expected = {{"a", "old a"}, {"b", "old b"}};
    EXPECT_EQ(Folder(), expected);
    EXPECT_NE(Log().find("a save was cut short"), std::string::npos);

    // Kept copies without a journal belong to a save that completed: they go, nothing else changes.
    Put(".a.keep", "stale");
    Files::SetDataDir(dir_.string());
    EXPECT_EQ(Folder(), expected);
}

}  // namespace
