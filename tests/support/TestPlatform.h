#pragma once
// A headless platform on a fresh temporary data folder, seeded, with the components of the tested
// layer (and those below it) known by name.
#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Platform.h"

// Defined per test program for the layer it tests (tests/CMakeLists.txt writes it).
void RegisterTestComponents();

class TestPlatform {
public:
    explicit TestPlatform(uint64_t seed = 1, int width = 1280, int height = 720) {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("stonecrawl-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        RegisterTestComponents();
        PlatformOptions o;
        o.headless = true;
        o.dataDir = dir_.string();
        o.seed = seed;
        o.width = width;
        o.height = height;
        o.audio = false;
        platform_ = std::make_unique<Platform>(o);
    }
    ~TestPlatform() {
        platform_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    Platform& operator*() { return *platform_; }
    Platform* operator->() { return platform_.get(); }
    const std::filesystem::path& DataDir() const { return dir_; }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) platform_->Frame();
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<Platform> platform_;
};
