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
        Open(seed, width, height);
    }
    // On a folder that already holds saves; it is left in place afterwards.
    TestPlatform(std::filesystem::path dir, uint64_t seed) : dir_(std::move(dir)), keep_(true) {
        Open(seed, 1280, 720);
    }
    ~TestPlatform() {
        platform_.reset();
        std::error_code ec;
        if (!keep_) std::filesystem::remove_all(dir_, ec);
    }
    Platform& operator*() { return *platform_; }
    Platform* operator->() { return platform_.get(); }
    const std::filesystem::path& DataDir() const { return dir_; }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) platform_->Frame();
    }

private:
    void Open(uint64_t seed, int width, int height) {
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
    std::filesystem::path dir_;
    bool keep_ = false;
    std::unique_ptr<Platform> platform_;
};
