#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "support/IndexedFolders.h"
#include "support/TestPlatform.h"

namespace fs = std::filesystem;

namespace {
// A mono 8-bit WAV of `seconds` at 8000 bytes a second, with a notes chunk before its format, as
// some tools write.
std::string Wav(float seconds) {
    auto u32 = [](uint32_t v) {
        return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 24)};
    };
    auto u16 = [](uint16_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8)}; };
    const auto samples = static_cast<uint32_t>(seconds * 8000);
    std::string notes = "LIST" + u32(4) + "INFO";
    std::string fmt = "fmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(8000) + u16(1) + u16(8);
    std::string data = "data" + u32(samples) + std::string(samples, '\x80');
    const std::string body = "WAVE" + notes + fmt + data;
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

// Records what it is asked to play.
class Recorder : public AudioDevice {
public:
    int Play(const AudioClip& clip, bool, float) override {
        played.push_back(clip.bytes.size());
        return 0;
    }
    void Stop(int) override {}
    bool IsPlaying(int) const override { return true; }
    std::vector<size_t> played;
};

class SilentClips : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("stonecrawl-clips-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Sounds");
        wav_ = Wav(2);
        std::ofstream(root_ / "Sounds/Bell.wav", std::ios::binary) << wav_;
        UseFolders({root_});
    }
    void TearDown() override {
        Audio::SetDevice(nullptr);
        Resources::Use({});
        fs::remove_all(root_);
    }
    AudioSource* Source() {
        auto* s = World::Current().Create("Bell")->AddComponent<AudioSource>();
        s->clipPath = "Sounds/Bell";
        return s;
    }
    TestPlatform p_;
    fs::path root_;
    std::string wav_;
};

// Without a sound device the sound is never read, yet it plays as long as it would be heard.
TEST_F(SilentClips, ASilentRunKnowsTheLengthWithoutTheSound) {
    AudioSource* s = Source();
    s->Play();
    ASSERT_TRUE(s->clip);
    EXPECT_TRUE(s->clip->bytes.empty());
    EXPECT_FLOAT_EQ(s->clip->seconds, 2);
    p_.RunFrames(50);
    EXPECT_TRUE(s->IsPlaying());
    p_.RunFrames(20);
    EXPECT_FALSE(s->IsPlaying());
}

// A device that plays sound gets the whole clip, also from a source that first played silently.
TEST_F(SilentClips, ADeviceThatPlaysGetsTheWholeClip) {
    AudioSource* early = Source();
    early->Play();
    Recorder device;
    Audio::SetDevice(&device);
    early->Play();
    Source()->Play();
    EXPECT_EQ(device.played, (std::vector<size_t>{wav_.size(), wav_.size()}));
}
}  // namespace
