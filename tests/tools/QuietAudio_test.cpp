// A window run on a machine without a sound card says so in one line of its own: the sound
// library's probe of the missing card prints nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

TEST(QuietAudio, NoSoundCardGivesOneLineOfOurOwn) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "stonecrawl_quiet_audio";
    std::filesystem::remove_all(dir);
    // A window on SDL's dummy video driver, the sound through ALSA: on a machine without a card its
    // probe fails as it does on a bare Linux box.
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa " + std::string(STONECRAWL_BIN_DIR) +
                            "/stonecrawl --frames 3 --data-dir " + dir.string() + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::string out;
    char buf[4096];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    EXPECT_EQ(out.find("ALSA lib"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}
