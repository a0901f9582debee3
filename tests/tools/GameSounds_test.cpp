// The game scene's sounds as the game loads them: artgen's sound painters run once into a scratch
// folder, then every clip an AudioSource of the scene names must be found and decode as the mixer
// expects (16-bit mono PCM at 22050 Hz), without clipping, DC offset or a click at either end; the
// looping music must also loop without a jump at its seam.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Resources.h"
#include "support/IndexedFolders.h"

namespace fs = std::filesystem;

namespace {

const fs::path& OutDir() {
    static const fs::path dir =
        fs::temp_directory_path() / ("stonecrawl_game_sounds_" + std::to_string(static_cast<long>(getpid())));
    return dir;
}

class GameSounds : public testing::Test {
protected:
    static void SetUpTestSuite() {
        fs::remove_all(OutDir());
        for (const char* p : {"Sounds/Combat", "Sounds/Magic", "Sounds/Chests", "Sounds/GameMusic"}) {
            std::string cmd = std::string("\"") + STONECRAWL_BIN_DIR + "/artgen\" --only " + p + " --out \"" +
                              OutDir().string() + "\" --resources \"" + STONECRAWL_SOURCE_DIR +
                              "/resources\" > /dev/null 2>&1";
            ASSERT_EQ(std::system(cmd.c_str()), 0) << p;
        }
    }
    static void TearDownTestSuite() { fs::remove_all(OutDir()); }
    void SetUp() override {
        UseFolders({fs::path(STONECRAWL_SOURCE_DIR) / "resources", OutDir()});
        Resources::ClearCache();
    }
    void TearDown() override { Resources::ClearCache(); }
};

struct Source {
    std::string object, clip;
    bool loop = false;
};

// Every AudioSource of the game scene, at any depth, with its object's path.
void Collect(const nlohmann::json& obj, const std::string& parent, std::vector<Source>& out) {
    const std::string path = parent.empty() ? obj.value("name", "") : parent + "/" + obj.value("name", "");
    for (const auto& c : obj.value("components", nlohmann::json::array()))
        if (c.value("type", "") == "AudioSource")
            out.push_back({path, c.value("clip", ""), c.value("loop", false)});
    for (const auto& child : obj.value("children", nlohmann::json::array())) Collect(child, path, out);
}

std::vector<Source> SceneSources() {
    std::vector<Source> out;
    auto text = Resources::ReadText("Scenes/Game.scene.json");
    if (!text) return out;
    const nlohmann::json scene = nlohmann::json::parse(*text);
    for (const auto& obj : scene.at("objects")) Collect(obj, "", out);
    return out;
}

struct Pcm {
    int channels = 0, rate = 0, bits = 0;
    std::vector<float> samples;  // in [-1, 1)
};

// Reads the "fmt " and "data" chunks of a WAV file's bytes.
Pcm Decode(const std::vector<uint8_t>& b) {
    Pcm pcm;
    auto u16 = [&](size_t at) { return static_cast<uint32_t>(b[at] | b[at + 1] << 8); };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF") return pcm;
    for (size_t p = 12; p + 8 <= b.size();) {
        const std::string id(b.begin() + static_cast<long>(p), b.begin() + static_cast<long>(p) + 4);
        const uint32_t len = u32(p + 4);
        if (id == "fmt " && len >= 16) {
            pcm.channels = static_cast<int>(u16(p + 10));
            pcm.rate = static_cast<int>(u32(p + 12));
            pcm.bits = static_cast<int>(u16(p + 22));
        } else if (id == "data" && p + 8 + len <= b.size()) {
            for (size_t k = 0; k + 1 < len; k += 2)
                pcm.samples.push_back(static_cast<float>(static_cast<int16_t>(u16(p + 8 + k))) / 32768.f);
        }
        p += 8 + len + (len & 1);
    }
    return pcm;
}

TEST_F(GameSounds, EveryClipTheGameSceneNamesIsThereAndSoundsClean) {
    const std::vector<Source> sources = SceneSources();
    // The players the stage manager looks up by path, each with a clip to play.
    for (const char* path :
         {"Sounds", "Sounds/Bow", "Sounds/Electricity", "Sounds/Fireball", "Sounds/Magic0", "Sounds/Magic1",
          "Sounds/Earthquake", "Sounds/ChestOpen0", "Sounds/ChestOpen1", "Sounds/Punch0", "Sounds/Punch1",
          "Sounds/Punch2", "Sounds/Sword0", "Sounds/Sword1", "Sounds/Sword2"}) {
        auto it =
            std::find_if(sources.begin(), sources.end(), [&](const Source& s) { return s.object == path; });
        ASSERT_NE(it, sources.end()) << path;
        EXPECT_FALSE(it->clip.empty()) << path;
    }
    for (const Source& s : sources) {
        SCOPED_TRACE(s.object + " -> " + s.clip);
        auto clip = Resources::LoadClip(s.clip);
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->seconds, 0);
        const Pcm pcm = Decode(clip->bytes);
        EXPECT_EQ(pcm.channels, 1);
        EXPECT_EQ(pcm.rate, 22050);
        EXPECT_EQ(pcm.bits, 16);
        ASSERT_FALSE(pcm.samples.empty());
        float peak = 0;
        double sum = 0, squares = 0;
        for (float v : pcm.samples) {
            peak = std::max(peak, std::fabs(v));
            sum += v;
            squares += static_cast<double>(v) * v;
        }
        const double n = static_cast<double>(pcm.samples.size());
        EXPECT_LT(peak, 0.95f) << "too close to clipping";
        EXPECT_GT(peak, 0.3f) << "too quiet";
        EXPECT_LT(std::fabs(sum / n), 0.005) << "DC offset";
        EXPECT_GT(std::sqrt(squares / n), 0.02) << "hardly any sound in it";
        const float seconds = static_cast<float>(pcm.samples.size()) / 22050;
        if (s.loop) {
            EXPECT_GE(seconds, 20);
            EXPECT_LE(seconds, 40);
            // The jump from the last sample back to the first is no bigger than any step inside.
            float largest = 0;
            for (size_t k = 1; k < pcm.samples.size(); ++k)
                largest = std::max(largest, std::fabs(pcm.samples[k] - pcm.samples[k - 1]));
            EXPECT_LE(std::fabs(pcm.samples.front() - pcm.samples.back()), largest);
        } else {
            EXPECT_LE(seconds, 3) << "an effect should be short";
            // Starting or stopping away from silence would click.
            EXPECT_LT(std::fabs(pcm.samples.front()), 0.01f);
            EXPECT_LT(std::fabs(pcm.samples.back()), 0.01f);
        }
    }
}

TEST_F(GameSounds, VariantsOfABlowAreNotTheSameSound) {
    for (const char* kind : {"Sounds/Punch", "Sounds/Sword"}) {
        std::vector<std::vector<uint8_t>> takes;
        for (int v = 0; v < 3; ++v) {
            auto clip = Resources::LoadClip(std::string(kind) + std::to_string(v));
            ASSERT_TRUE(clip) << kind << v;
            takes.push_back(clip->bytes);
        }
        EXPECT_NE(takes[0], takes[1]) << kind;
        EXPECT_NE(takes[1], takes[2]) << kind;
        EXPECT_NE(takes[0], takes[2]) << kind;
    }
}

}  // namespace
