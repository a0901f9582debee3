// Building a new stage on the board from its layout, in one frame.
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "world/Board.h"
#include "world/BuildingManager.h"
#include "world/LayoutSampler.h"
#include "world/StageGrid.h"

namespace {
// A colour outside the layout code builds void; the level designer hears of it once per picture.
void ReportStrayColor(const LayoutSampler& sampler, int i, int j) {
    const std::string* picture = nullptr;
    if (!sampler.IsStrayColor(i, j, &picture)) return;
    Log::Once("Stage: layout picture " + (picture ? *picture : std::string("?")) +
              " has colours outside the layout code; those cells are void");
}

bool SameCell(Vec2 cell, int i, int j) {
    return static_cast<int>(cell.x) == i && static_cast<int>(cell.y) == j;
}
}  // namespace

void Board::BuildLayout(int stage, const std::function<void(int, int)>& enemyCell) {
    ChooseSpecialCells(stage);

    InitMatrix(GrilleNb);
    MeasureMatrix();
    Map = Nrbf::IntMatrix(SizeI, SizeJ, 0);
    MiniMap = std::make_shared<Image>(3 * SizeJ, 3 * SizeI);
    MMAlpha = Nrbf::IntMatrix(SizeI, SizeJ, 0);

    {
        // The pictures do not move during the build: their positions are read once.
        LayoutSampler sampler(GridRenderers());
        CellPass(sampler, enemyCell);
        RoadPass();
        WallPass(sampler);
    }
    RemoveGrids();
}

void Board::CellPass(const LayoutSampler& sampler, const std::function<void(int, int)>& enemyCell) {
    // Every cell starts unseen; the cells the layout marks are painted over.
    MiniMap->Fill(Color{1, 1, 1, 0});
    for (int i = 0; i < SizeI; ++i)
        for (int j = 0; j < SizeJ; ++j) {
            switch (sampler.CellAt(i, j)) {
                case LayoutCell::Floor:
                    Map(i, j) = 1;
                    AddTile(i, j, false);
                    AddMiniMap(i, j, 1);
                    break;
                case LayoutCell::Enemy:
                    Map(i, j) = 1;
                    AddTile(i, j, false);
                    // The guarded chests and the exit have their own occupants.
                    if (enemyCell && !SameCell(cells.Chest1, i, j) && !SameCell(cells.Chest2, i, j) &&
                        !SameCell(cells.EndPos, i, j))
                        enemyCell(i, j);
                    AddMiniMap(i, j, 1);
                    break;
                case LayoutCell::Column:
                    Map(i, j) = 1;
                    AddTile(i, j, true);
                    AddColumn(i, j);
                    AddMiniMap(i, j, 2);
                    break;
                case LayoutCell::Blocked:
                    Map(i, j) = 0;
                    AddTile(i, j, true);
                    AddMiniMap(i, j, 1);
                    break;
                case LayoutCell::Road:
                    Map(i, j) = 2;
                    AddMiniMap(i, j, 2);
                    break;
                case LayoutCell::Building:
                    Map(i, j) = 0;
                    AddTile(i, j, true);
                    AddBuilding(i, j);
                    break;
                case LayoutCell::Void:
                    Map(i, j) = 0;
                    ReportStrayColor(sampler, i, j);
                    break;
            }
        }
}

GameObject* Board::AddPiece(std::string name, std::shared_ptr<SpriteAsset> sprite, const char* layer,
                            int order, Vec3 position) {
    GameObject* obj = World::Current().Create(std::move(name), boardHolder);
    obj->localPosition = position;
    auto* r = obj->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingLayer = layer;
    r->sortingOrder = order;
    return obj;
}

void Board::AddTile(int PosI, int PosJ, bool Basic) {
    // Drawn for plain tiles too, so that the stream of draws does not depend on the tile kind.
    int r = Random::Range(0, CleanLvl + 24);
    int index = Basic ? 1 : std::max(0, r - CleanLvl) + 1;
    Elements.emplace_back(AddPiece("Decors/Textures/Sol;" + std::to_string(index), Img(images.Floors, index),
                                   "Floors", 0, StageGrid::CellPoint(PosI, PosJ)));
}

void Board::AddColumn(int PosI, int PosJ) {
    int index = 1 + Random::Range(0, 4);
    ColumnList.emplace_back(AddPiece("Decors/Textures/Columns;" + std::to_string(index),
                                     Img(images.Columns, index), "Sprites", 0,
                                     StageGrid::CellPoint(PosI, PosJ)));
}

void Board::AddRoad(int PosI, int PosJ, int TileNb) {
    Elements.emplace_back(AddPiece("Decors/Textures/Roads;" + std::to_string(TileNb),
                                   Img(images.Roads, TileNb), "Floors", 0, StageGrid::CellPoint(PosI, PosJ)));
}

void Board::AddBuilding(int PosI, int PosJ) {
    int index = 1 + Random::Range(0, 13);
    GameObject* obj = AddPiece("Decors/Textures/Buildings;" + std::to_string(index),
                               Img(images.Buildings, index), "Sprites", 0, StageGrid::CellPoint(PosI, PosJ));
    obj->AddComponent<BuildingManager>()->Init(*this, PosI, PosJ);
    ColumnList.emplace_back(obj);
}

int Board::RoadTile(int i, int j) const {
    // Bits: A (i - 1, j) 1, B (i, j - 1) 2, C (i + 1, j) 4, E (i, j + 1) 8.
    static constexpr std::array<int, 16> kTiles = {0, 14, 15, 5, 12, 1, 6, 9, 13, 4, 2, 8, 3, 7, 10, 11};
    int mask = (GetMapValue(i - 1, j) == 2 ? 1 : 0) | (GetMapValue(i, j - 1) == 2 ? 2 : 0) |
               (GetMapValue(i + 1, j) == 2 ? 4 : 0) | (GetMapValue(i, j + 1) == 2 ? 8 : 0);
    return kTiles[static_cast<size_t>(mask)];
}

void Board::RoadPass() {
    for (int i = 0; i < SizeI; ++i)
        for (int j = 0; j < SizeJ; ++j)
            if (Map(i, j) == 2)
                if (int tile = RoadTile(i, j)) AddRoad(i, j, tile);
}
