#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "platform/Log.h"
#include "support/ReadAll.h"

namespace fs = std::filesystem;

namespace {
class LogTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("stonecrawl-log-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        Files::SetDataDir("");
        fs::remove_all(dir_);
    }
    fs::path dir_;
};
}  // namespace

// A named pipe in the log's place would block the start (on opening it, or on a full pipe): the game
// writes nothing into it and goes on. The test holds both ends of the pipe, so that opening it cannot
// block whatever the game does, and looks for a line in it.
TEST_F(LogTest, ANamedPipeInPlaceOfTheLogIsNotWrittenTo) {
    const fs::path pipe = dir_ / "debug.log";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int fd = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    Files::SetDataDir(dir_.string());
    Log::Write("a line for the log");
    char c = 0;
    const ssize_t n = ::read(fd, &c, 1);
    const int error = errno;
    ::close(fd);
    EXPECT_EQ(n, -1) << "the log line went into the pipe";
    EXPECT_EQ(error, EAGAIN);
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST_F(LogTest, APlainFileOrNoneTakesTheLines) {
    for (bool existing : {false, true}) {
        if (existing) std::ofstream(dir_ / "debug.log") << "before\n";
        Files::SetDataDir(dir_.string());
        Log::Write("a line for the log");
        std::ifstream f(dir_ / "debug.log");
        EXPECT_EQ(ReadAll(f), std::string(existing ? "before\n" : "") + "a line for the log\n");
        fs::remove(dir_ / "debug.log");
        Files::SetDataDir("");
    }
}
