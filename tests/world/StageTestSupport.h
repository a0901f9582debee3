#pragma once
// A board on a headless platform, with stand-in decor pictures and, when a test needs one, its own
// layout pictures written as text grids. Nobody lives on it: the enemy cells of a layout stay empty.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "support/IndexedFolders.h"
#include "support/QuietDirector.h"
#include "support/ReadAll.h"
#include "support/TestPlatform.h"
#include "support/TinyPng.h"
#include "world/Board.h"

namespace stagetest {

// One tiny picture per table entry, so that every piece the rules choose is really built. Each table
// of each level gets `count` entries.
inline void FillTable(Board::ImageTable& table, size_t count, const std::string& kind) {
    for (int level = 0; level < Board::kLevels; ++level) {
        auto& row = table[static_cast<size_t>(level)];
        row.clear();
        for (size_t k = 0; k < count; ++k) {
            auto img = std::make_shared<Image>(2, 2);
            img->name = kind + std::to_string(level) + "#" + std::to_string(k);
            row.push_back(SpriteAsset::Create(img));
        }
    }
}

inline void StandInPictures(Board& s) {
    FillTable(s.images.Floors, 25, "Sol");
    FillTable(s.images.Columns, 5, "Columns");
    FillTable(s.images.Walls, 21, "Walls");
    FillTable(s.images.Corners, 11, "Corners");
    FillTable(s.images.Roads, 16, "Roads");
    FillTable(s.images.Buildings, 14, "Buildings");
}

// Layout text as in the .grid files: first row on top (highest j), one character per cell. Beyond the
// game's code: 't' transparent green, 'o' an orange outside the code.
inline uint32_t CellPixel(char c) {
    switch (c) {
        case 'G':
            return 0xFF00FF00u;
        case 'Y':
            return 0xFF00FFFFu;
        case 'B':
            return 0xFFFF0000u;
        case 'R':
            return 0xFF0000FFu;
        case 'W':
            return 0xFFFFFFFFu;
        case 'C':
            return 0xFFFFFF00u;
        case 't':
            return 0x0000FF00u;
        case 'o':
            return 0xFF0080FFu;
        default:
            return 0xFF000000u;
    }
}

inline void WriteLayout(const std::filesystem::path& root, const std::string& resource,
                        const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size()) * 20, w = static_cast<int>(rows.at(0).size()) * 20;
    std::vector<uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                CellPixel(rows[static_cast<size_t>(y / 20)][static_cast<size_t>(x / 20)]);
    std::filesystem::path file = root / (resource + ".png");
    std::filesystem::create_directories(file.parent_path());
    TinyPng::Write(file.string(), w, h, px);
    std::ofstream(root / (resource + ".sprite.json")) << R"({"pivot": [0, 0], "ppu": 100})";
}

// A headless platform with the test's own layout pictures in front of the game's; the stage fixtures
// of the board and of the director build on it.
class LayoutFixture {
public:
    explicit LayoutFixture(uint64_t seed) : platform_(seed) { GlobalVars::Reset(); }
    ~LayoutFixture() {
        Resources::Use({});
        GlobalVars::Reset();
        std::error_code ec;
        if (!layoutRoot_.empty()) std::filesystem::remove_all(layoutRoot_, ec);
    }
    LayoutFixture(const LayoutFixture&) = delete;
    LayoutFixture& operator=(const LayoutFixture&) = delete;

    // Pictures of this test that take precedence over the game's.
    void UseLayout(const std::string& resource, const std::vector<std::string>& rows) {
        if (layoutRoot_.empty()) {
            layoutRoot_ =
                platform_.DataDir().parent_path() / (platform_.DataDir().filename().string() + "-layouts");
            std::filesystem::create_directories(layoutRoot_);
        }
        WriteLayout(layoutRoot_, resource, rows);
        UseFolders({layoutRoot_}, true);
    }

    std::string LogText() const {
        std::ifstream in(platform_.DataDir() / "debug.log");
        return ReadAll(in);
    }

    TestPlatform& Platform() { return platform_; }

protected:
    // Pieces by name prefix ("Decors/Textures/MurBG") on a board.
    static std::vector<GameObject*> PiecesOf(const Board& b, const std::string& prefix) {
        std::vector<GameObject*> out;
        for (auto* list : {&b.Elements, &b.ColumnList})
            for (const Ref<GameObject>& o : *list)
                if (o && o->name.rfind(prefix, 0) == 0) out.push_back(o.get());
        return out;
    }

private:
    TestPlatform platform_;
    std::filesystem::path layoutRoot_;
};

// A board alone in a headless world (no game scene, no frames run unless a test asks), made by a
// director that only counts what it is asked.
class StageFixture : public LayoutFixture {
public:
    explicit StageFixture(uint64_t seed = 1) : LayoutFixture(seed) {
        GameObject* obj = World::Current().Create("StageManager");
        board_ = std::make_unique<Board>(obj, director);
        stage = board_.get();
        stage->boardHolder = World::Current().Create("Board");
        StandInPictures(*stage);
    }

    // The board part of a stage build: layout, pieces, walls, entry and exit decor.
    void Build(int stageNumber) {
        GlobalVars::CurrentStage = stageNumber;
        stage->ResetLists();
        stage->BuildLayout(stageNumber, nullptr);
        stage->PlaceEntryDecor(GlobalVars::MaxStage);
        stage->PlaceExitDecor();
        stage->PlaceBackdrop();
        stage->ShowMiniMap();
    }

    // Pieces by name prefix ("Decors/Textures/MurBG") at a cell, with their offsets.
    std::vector<GameObject*> PiecesNamed(const std::string& prefix) const { return PiecesOf(*stage, prefix); }

    QuietDirector director;
    Board* stage = nullptr;

private:
    std::unique_ptr<Board> board_;
};

}  // namespace stagetest
