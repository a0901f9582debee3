#pragma once
// A fresh, empty data folder with an empty settings store and GlobalVars at their start values, for
// the tests of the save files and the settings keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/GlobalVars.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "support/ReadAll.h"

class SaveDirFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("stonecrawl-saves-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        Files::SetDataDir(dir_.string());
        Settings::Reload();
        GlobalVars::Reset();
    }
    void TearDown() override {
        GlobalVars::Reset();
        Files::SetDataDir("");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // The settings store as the next start of the game will see it.
    static void Restart() { Settings::Reload(); }

    std::string ReadLog() const {
        std::ifstream f(dir_ / "debug.log");
        return ReadAll(f);
    }
    static void Put(const std::string& name, const Files::Bytes& bytes) {
        ASSERT_TRUE(Files::WriteAtomic(name, bytes)) << name;
    }
    static void Put(const std::string& name, const std::string& text) {
        Put(name, Files::Bytes(text.begin(), text.end()));
    }
    // The save files of the folder (the log and the settings file left out), sorted.
    static std::vector<std::string> SaveFileNames() {
        std::vector<std::string> out;
        for (const std::string& name : Files::List())
            if (name != "debug.log" && name != "settings.json") out.push_back(name);
        return out;
    }

    std::filesystem::path dir_;
};
