// The decor picture tables, one row per decor set (the stage Type), read once per game scene.
#include <string>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "world/Board.h"

namespace {
struct TableShape {
    const char* folder;
    size_t entries;
    bool complete;  // every entry is expected to exist
};

void Fill(Board::ImageTable& table, const TableShape& shape) {
    std::string shortLevels;
    for (int level = 0; level < Board::kLevels; ++level) {
        std::string path = "Decors/Textures/Level" + std::to_string(level) + "/" + shape.folder;
        auto sprites = Resources::LoadAllSprites(path);
        if (sprites.size() > shape.entries) sprites.resize(shape.entries);
        if (shape.complete && sprites.size() < shape.entries)
            shortLevels += " " + std::to_string(level) + ":" + std::to_string(sprites.size());
        table[static_cast<size_t>(level)] = std::move(sprites);
    }
    // One line per table, not per level: a missing art folder would otherwise fill the log.
    if (!shortLevels.empty())
        Log::Once("Stage: " + std::string(shape.folder) + " pictures short of " +
                  std::to_string(shape.entries) + " (level:count)" + shortLevels +
                  "; the missing ones are drawn as nothing");
}
}  // namespace

void Board::LoadImages() {
    Fill(images.Floors, {"Sol", 25, true});
    Fill(images.Columns, {"Columns", 5, true});
    Fill(images.Walls, {"Walls", 21, true});
    Fill(images.Corners, {"Corners", 11, false});
    Fill(images.Roads, {"Roads", 16, false});
    Fill(images.Buildings, {"Buildings", 14, false});
}

std::shared_ptr<SpriteAsset> Board::Img(const ImageTable& table, int index) const {
    // Entry 0 of every table is never drawn.
    if (Type < 0 || Type >= kLevels || index <= 0) return nullptr;
    const auto& row = table[static_cast<size_t>(Type)];
    return static_cast<size_t>(index) < row.size() ? row[static_cast<size_t>(index)] : nullptr;
}
