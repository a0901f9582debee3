// The board's part of the stage file: the decor pieces by picture folder and index, the special
// cells, the matrix and the mini-map's marks. Enemies, chests and the tutorial flags are added by
// their owners.
#include <charconv>
#include <string>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "world/Board.h"
#include "world/BuildingManager.h"
#include "world/ElementDatas.h"
#include "world/StageDatas.h"
#include "world/StageGrid.h"

namespace {
// Far beyond the largest layout; a file claiming more is damaged.
constexpr int kMaxCells = 512;

ElementDatas PieceDatas(const GameObject& obj) {
    ElementDatas e;
    // "Decors/Textures/MurHG;17": the folder the picture came from, then its index.
    const std::string& name = obj.name;
    size_t semi = name.find(';');
    e.Path = name.substr(0, semi);
    if (semi != std::string::npos) {
        const char* first = name.data() + semi + 1;
        std::from_chars(first, name.data() + name.size(), e.EltNb);
    }
    e.PosX = obj.localPosition.x;
    e.PosY = obj.localPosition.y;
    if (auto* r = obj.GetComponent<SpriteRenderer>()) {
        e.Layer = r->sortingLayer;
        e.Order = r->sortingOrder;
    } else {
        e.Layer = "Default";
    }
    return e;
}

bool SameShape(const Nrbf::IntMatrix& m, int rows, int cols) {
    return m.Rows() == rows && m.Cols() == cols;
}
}  // namespace

void Board::SaveBoard(StageDatas& d) const {
    for (const auto* list : {&Elements, &ColumnList})
        for (const Ref<GameObject>& obj : *list)
            if (obj) d.Elements->push_back(PieceDatas(*obj));
    d.StartPosX = cells.StartPos.x;
    d.StartPosY = cells.StartPos.y;
    d.EndPosX = cells.EndPos.x;
    d.EndPosY = cells.EndPos.y;
    d.Type = Type;
    d.GrilleNb = GrilleNb;
    d.SizeI = SizeI;
    d.SizeJ = SizeJ;
    d.Map = Map;
    d.MMAlpha = MMAlpha;
}

std::string Board::CheckRecord(const StageDatas& d) {
    // Every layout is some dozens of cells each way; a board of no cells has nowhere to stand.
    if (d.SizeI < 1 || d.SizeJ < 1 || d.SizeI > kMaxCells || d.SizeJ > kMaxCells)
        return "matrix size out of range";
    // The hero enters on the start cell: one outside the board leaves him nowhere to walk.
    // (Written so that a NaN is refused too.)
    if (!(d.StartPosX >= 0 && d.StartPosX < static_cast<float>(d.SizeI) && d.StartPosY >= 0 &&
          d.StartPosY < static_cast<float>(d.SizeJ)))
        return "start position outside the board";
    if (d.Enemies && d.Enemies->size() > MaxEnemies)
        return "more than " + std::to_string(MaxEnemies) + " enemies";
    // Without its matrix or its pieces a stage cannot be played: the file counts as damaged. The other
    // nulls a file may hold take their defaults on loading (docs/saves.md).
    if (!d.Map) return "Map is null";
    if (!d.Elements) return "Elements is null";
    if (!SameShape(*d.Map, d.SizeI, d.SizeJ)) return "Map does not match SizeI x SizeJ";
    if (d.MMAlpha && !SameShape(*d.MMAlpha, d.SizeI, d.SizeJ)) return "MMAlpha does not match SizeI x SizeJ";
    if (d.Type < 0 || d.Type >= kLevels) return "unknown stage type";
    // The exit is built and marked on the mini-map at its cell: one off the board could never be
    // reached, and its coordinates need not even fit an int. (Written so that a NaN is refused too.)
    if (!(d.EndPosX >= 0 && d.EndPosX < static_cast<float>(d.SizeI) && d.EndPosY >= 0 &&
          d.EndPosY < static_cast<float>(d.SizeJ)))
        return "exit outside the board";
    return {};
}

void Board::LoadBoard(const StageDatas& d) {
    cells.StartPos = {d.StartPosX, d.StartPosY};
    cells.EndPos = {d.EndPosX, d.EndPosY};
    Type = d.Type;
    GrilleNb = d.GrilleNb;
    SizeI = d.SizeI;
    SizeJ = d.SizeJ;
    Map = *d.Map;
    MMAlpha = Nrbf::IntMatrix(SizeI, SizeJ, 0);
    MiniMap = std::make_shared<Image>(3 * SizeJ, 3 * SizeI);

    for (const std::optional<ElementDatas>& piece : *d.Elements) {
        if (!piece) continue;  // a null piece is no piece
        const ElementDatas& e = *piece;
        const std::string path = e.Path.value_or("");
        StageGrid::Cell c = StageGrid::CellOf({e.PosX, e.PosY, 0});
        if (path == "Decors/Textures/Columns" || path == "Decors/Textures/Roads")
            AddMiniMap(c.i, c.j, 2);
        else if (path == "Decors/Textures/Sol")
            AddMiniMap(c.i, c.j, 1);

        std::shared_ptr<SpriteAsset> sprite;
        if (path == "Decors/Textures/Sol")
            sprite = Img(images.Floors, e.EltNb);
        else if (path == "Decors/Textures/Columns")
            sprite = Img(images.Columns, e.EltNb);
        else if (path == "Decors/Textures/Roads")
            sprite = Img(images.Roads, e.EltNb);
        else if (path.find("Decors/Textures/Mur") != std::string::npos)
            sprite = Img(images.Walls, e.EltNb);
        else if (path.find("Decors/Textures/Coin") != std::string::npos)
            sprite = Img(images.Corners, e.EltNb);
        else if (path.find("Decors/Textures/Buildings") != std::string::npos)
            sprite = Img(images.Buildings, e.EltNb);
        // The layer name is only looked up: an unknown one draws at the back and is logged.
        const std::string layer = e.Layer.value_or("Default");
        GameObject* obj = AddPiece(path + ";" + std::to_string(e.EltNb), std::move(sprite), layer.c_str(),
                                   e.Order, {e.PosX, e.PosY, 0});
        if (path == "Decors/Textures/Buildings") {
            obj->AddComponent<BuildingManager>()->Init(*this, c.i, c.j);
            ColumnList.emplace_back(obj);
        } else if (path == "Decors/Textures/Columns") {
            ColumnList.emplace_back(obj);
        } else {
            Elements.emplace_back(obj);
        }
    }
}
