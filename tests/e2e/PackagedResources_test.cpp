// The game played from its resources as the Android package carries them (the build packs them, see
// cmake/PackAssets.cmake): from the packed folder and from a zip of it read entry by entry, the way a
// package's assets are. Nothing reaches a resource but through the index: listing any folder of the
// packed resources fails the test, and the zip has no folder to list at all.
#include <dirent.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unzip.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include "FrontEndRun.h"
#include "app/RunningStage.h"
#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/ResourceFile.h"
#include "platform/Resources.h"
#include "shop/Shop.h"
#include "support/ReadAll.h"
#include "ui/PanelManager.h"
#include "world/Board.h"

namespace fs = std::filesystem;

namespace {
const fs::path kPacked = STONECRAWL_PACKED_DIR;
std::atomic<int> g_listings{0};  // folders of the packed resources opened for listing
std::atomic<bool> g_guard{false};
}  // namespace

// Every directory listing of the process starts with opendir or fdopendir (std::filesystem's does);
// these count those of the packed resources while a test watches, and list as usual.
namespace {
void Watch(const std::string& folder) {
    if (g_guard && folder.rfind(kPacked.string(), 0) == 0) ++g_listings;
}
}  // namespace

extern "C" DIR* opendir(const char* name) {
    using Real = DIR* (*)(const char*);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "opendir"));
    Watch(name);
    return real(name);
}

extern "C" DIR* fdopendir(int fd) {
    using Real = DIR* (*)(int);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fdopendir"));
    std::error_code ec;
    Watch(fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string());
    return real(fd);
}

namespace {
// Entries of a zip by name, read whole, as SDL reads a package's assets.
class ZipAssets {
public:
    // The central directory is read once into a table by name, as a package's asset manager does.
    explicit ZipAssets(const fs::path& zip) : z_(unzOpen(zip.string().c_str())) {
        if (!z_) return;
        char name[1024];
        for (int r = unzGoToFirstFile(z_); r == UNZ_OK; r = unzGoToNextFile(z_)) {
            unz_file_pos at{};
            unz_file_info info{};
            if (unzGetCurrentFileInfo(z_, &info, name, sizeof name, nullptr, 0, nullptr, 0) == UNZ_OK &&
                unzGetFilePos(z_, &at) == UNZ_OK)
                entries_[name] = at;
        }
    }
    ~ZipAssets() {
        if (z_) unzClose(z_);
    }
    ZipAssets(const ZipAssets&) = delete;
    ZipAssets& operator=(const ZipAssets&) = delete;
    bool Open() const { return z_ != nullptr; }
    int Reads() const { return reads_; }

    std::optional<std::string> Read(const std::string& name) {
        std::lock_guard<std::mutex> lock(m_);
        auto it = entries_.find(name);
        if (it == entries_.end() || unzGoToFilePos(z_, &it->second) != UNZ_OK) return std::nullopt;
        unz_file_info info{};
        if (unzGetCurrentFileInfo(z_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(z_) != UNZ_OK)
            return std::nullopt;
        std::string bytes(info.uncompressed_size, '\0');
        const int got =
            bytes.empty() ? 0 : unzReadCurrentFile(z_, bytes.data(), static_cast<unsigned>(bytes.size()));
        const bool whole = unzCloseCurrentFile(z_) == UNZ_OK && got == static_cast<int>(bytes.size());
        if (!whole) return std::nullopt;
        ++reads_;
        return bytes;
    }

private:
    unzFile z_;
    std::map<std::string, unz_file_pos> entries_;
    std::mutex m_;
    int reads_ = 0;
};

enum class Packed { Folder, Zip };

class PackagedResources : public testing::TestWithParam<Packed> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("stonecrawl-packed-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        App::SetSystemLanguageForTests("en");
        if (GetParam() == Packed::Zip) {
            zip_ = std::make_shared<ZipAssets>(kPacked / "assets.zip");
            ASSERT_TRUE(zip_->Open());
            ResourceFile::SetSource([zip = zip_](const std::string& f) { return zip->Read(f); });
            // What the game uses on Android: the index at the top, each root a folder of its name.
            Resources::Use({"index.txt", {}});
        } else {
            const fs::path assets = kPacked / "assets";
            Resources::Use({(assets / "index.txt").string(),
                            {{"resources", (assets / "resources").string()},
                             {"generated", (assets / "generated").string()}}});
        }
        g_listings = 0;
        g_guard = true;
    }
    void TearDown() override {
        g_guard = false;
        ResourceFile::SetSource({});
        Resources::Use({});
        App::SetSystemLanguageForTests("");
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::shared_ptr<ZipAssets> zip_;
};
}  // namespace

namespace {
// The title, a new warrior through the class and intro screens, the camp, and the blacksmith's shop
// opened by walking to him; returns what the log says of resources.
std::string PlayToTheShop(const fs::path& dir) {
    {
        FrontEndRun run(dir);
        EXPECT_EQ(run.Scene(), "Main");
        EXPECT_TRUE(run.Tap("MainMenu/NewGameBtn"));
        EXPECT_TRUE(run.WaitScene("Perso"));
        EXPECT_TRUE(run.Tap("PersoMenu/Warrior/WarriorBtn"));
        EXPECT_TRUE(run.Tap("PersoMenu/WarriorDesc/SelectBtn"));
        EXPECT_TRUE(run.WaitScene("Intro1"));
        EXPECT_TRUE(run.Tap("Intro/SkipBtn"));
        EXPECT_TRUE(run.WaitScene("Game"));
        run.Frames(40);
        if (!RunningStage::StageBoard()) {
            ADD_FAILURE() << "no stage";
            return {};
        }
        EXPECT_EQ(GlobalVars::CurrentStage, 0);  // the camp, with its shops
        EXPECT_FALSE(RunningStage::StageBoard()->Elements.empty());
        Ref<GameObject>& smith = RunningStage::StageBoard()->townsfolk.Blacksmith;
        if (!smith) {
            ADD_FAILURE() << "no blacksmith";
            return {};
        }
        run.TapAt(Camera::Main().WorldToScreen(smith->Position()));
        for (int k = 0; k < 300 && !PanelManager::FindAs<Shop>(PanelRole::Shop)->IsOpen(); ++k) run.Frames(1);
        EXPECT_TRUE(PanelManager::FindAs<Shop>(PanelRole::Shop)->IsOpen());
        EXPECT_FALSE(PanelManager::FindAs<Shop>(PanelRole::Shop)->Stock().empty());
    }
    std::ifstream log(dir / "debug.log");
    std::istringstream lines(ReadAll(log));
    std::string said, line;
    while (std::getline(lines, line))
        if (line.find("Resources:") != std::string::npos) said += line + "\n";
    return said;
}
}  // namespace

TEST_P(PackagedResources, TitleNewGameStageAndShopPlayFromThePackageAsFromTheBuild) {
    const std::string packaged = PlayToTheShop(dir_);
    g_guard = false;
    EXPECT_EQ(g_listings, 0) << "a folder of the packed resources was listed";
    if (zip_) {
        EXPECT_GT(zip_->Reads(), 100);  // the pictures, templates and scenes came from the zip
    }
    EXPECT_EQ(packaged.find("index"), std::string::npos) << packaged;

    // The same play on the build's own folders says the same of resources (the art it lacks, if any).
    ResourceFile::SetSource({});
    Resources::Use({});
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    EXPECT_EQ(packaged, PlayToTheShop(dir_));
}

INSTANTIATE_TEST_SUITE_P(E2E, PackagedResources, testing::Values(Packed::Folder, Packed::Zip),
                         [](const testing::TestParamInfo<Packed>& i) {
                             return i.param == Packed::Folder ? "Folder" : "Zip";
                         });
