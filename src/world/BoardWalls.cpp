// Walls and corner pieces, chosen from the pattern of void around each cell of the layout. Bottom
// walls block the floor cell they stand on, top walls block nothing, and a pair of outer corner
// pieces blocks the upper of the two floor cells it touches.
#include <iterator>
#include <string>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "world/Board.h"
#include "world/LayoutSampler.h"
#include "world/StageGrid.h"
#include "world/StageKind.h"

namespace {
// What the wall pass sees of a cell: yellow, blue, white and cyan count as green.
enum class Side { Green, Red, Void };

// Blocked is the one class kept apart as Red. Colours outside the code arrive here as Void,
// because ClassifyColor has already folded them into it.
Side SideOf(LayoutCell c) {
    if (c == LayoutCell::Void) return Side::Void;
    if (c == LayoutCell::Blocked) return Side::Red;
    return Side::Green;
}

// The cell and its eight neighbours, named by their direction on screen.
struct Around {
    // The member order matters, as WallPass fills this as an aggregate. On screen x grows with i +
    // j and y with i - j, so upperRight is (i + 1, j), lowerRight is (i, j + 1) and up is (i + 1,
    // j - 1).
    Side self, lowerLeft, left, upperLeft, up, upperRight, right, lowerRight, down;
};

// Red counts as floor here, yet NotGreen groups it with void. A blocked cell therefore passes both
// tests, and which one a rule uses decides how walls behave beside red cells.
bool IsFloor(Side s) {
    return s != Side::Void;
}
bool IsVoid(Side s) {
    return s == Side::Void;
}
bool NotGreen(Side s) {
    return s != Side::Green;
}

// The first number and count of each wall type must stay in step with the table in
// OldSaves::NewEltNb, which folds old picture numbers into the same ranges.
int Variant(int first, int count) {
    return first + Random::Range(0, count);
}
}  // namespace

void Board::WallPass(const LayoutSampler& sampler) {
    // The classes of the matrix and a ring around it, sampled once: each cell looks at nine.
    const int w = SizeI + 2, h = SizeJ + 2;
    std::vector<Side> sides(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int i = -1; i <= SizeI; ++i)
        for (int j = -1; j <= SizeJ; ++j)
            sides[static_cast<size_t>(i + 1) * static_cast<size_t>(h) + static_cast<size_t>(j + 1)] =
                SideOf(sampler.CellAt(i, j));
    auto at = [&](int i, int j) {
        return sides[static_cast<size_t>(i + 1) * static_cast<size_t>(h) + static_cast<size_t>(j + 1)];
    };
    const bool camp = StageKind::IsCampType(Type);

    for (int i = 0; i < SizeI; ++i)
        for (int j = 0; j < SizeJ; ++j) {
            const Around a{at(i, j),         at(i - 1, j),     at(i - 1, j - 1),
                           at(i, j - 1),     at(i + 1, j - 1), at(i + 1, j),
                           at(i + 1, j + 1), at(i, j + 1),     at(i - 1, j + 1)};
            const float fi = static_cast<float>(i), fj = static_cast<float>(j);
            if (!IsFloor(a.self)) {
                if (IsFloor(a.upperRight) && IsFloor(a.right) && IsFloor(a.lowerRight)) {
                    AddWall(Wall::CoinHD, fi, StageGrid::kHalfWidth, fj, 0);
                    AddWall(Wall::CoinBD, fi, StageGrid::kHalfWidth, fj, 0);
                    SetMapValue(i + 1, j, 0);
                }
                if (IsFloor(a.lowerLeft) && IsFloor(a.left) && IsFloor(a.upperLeft)) {
                    AddWall(Wall::CoinHG, fi, -StageGrid::kHalfWidth, fj, 0);
                    AddWall(Wall::CoinBG, fi, -StageGrid::kHalfWidth, fj, 0);
                    SetMapValue(i, j - 1, 0);
                }
                continue;
            }
            if (!camp) {
                if (IsVoid(a.lowerLeft) && NotGreen(a.down)) {
                    AddWall(Wall::MurBG, fi, -0.32f, fj, -0.24f);
                    SetMapValue(i, j, 0);
                }
                if (IsVoid(a.upperLeft)) {
                    AddWall(Wall::MurHG, fi, -0.32f, fj, 0.24f);
                    AddChest(0, i, j, -1);
                }
                if (IsVoid(a.upperRight)) {
                    AddWall(Wall::MurHD, fi, 0.32f, fj, 0.24f);
                    AddChest(0, i, j, 1);
                }
                if (IsVoid(a.lowerRight) && NotGreen(a.down)) {
                    AddWall(Wall::MurBD, fi, 0.32f, fj, -0.24f);
                    SetMapValue(i, j, 0);
                }
                if (NotGreen(a.lowerLeft) && NotGreen(a.left) && NotGreen(a.upperLeft))
                    AddWall(Wall::CoinG, fi, -StageGrid::kHalfWidth, fj, 0);
                if (NotGreen(a.upperRight) && NotGreen(a.right) && NotGreen(a.lowerRight))
                    AddWall(Wall::CoinD, fi, StageGrid::kHalfWidth, fj, 0);
                continue;
            }
            // Camps: the first matching rule only.
            if (IsVoid(a.lowerLeft) && IsVoid(a.left) && IsVoid(a.upperLeft)) {
                AddWall(Wall::CoinG, fi, -StageGrid::kHalfWidth, fj, 0);
                SetMapValue(i, j, 0);
            } else if (IsVoid(a.upperRight) && IsVoid(a.right) && IsVoid(a.lowerRight)) {
                AddWall(Wall::CoinD, fi, StageGrid::kHalfWidth, fj, 0);
                SetMapValue(i, j, 0);
            } else if (IsVoid(a.lowerRight) && IsVoid(a.down) && IsVoid(a.lowerLeft)) {
                AddWall(Wall::CoinB, fi, 0, fj, 0);
                SetMapValue(i, j, 0);
            } else if (IsVoid(a.upperLeft) && IsVoid(a.up) && IsVoid(a.upperRight)) {
                AddWall(Wall::CoinH, fi, 0, fj, 0);
            } else if (!IsVoid(a.upperLeft) && IsVoid(a.up) && !IsVoid(a.upperRight)) {
                AddWall(Wall::CoinGBD, fi, 0, fj, 0);
            } else if (!IsVoid(a.lowerRight) && IsVoid(a.down) && !IsVoid(a.lowerLeft)) {
                AddWall(Wall::CoinGHD, fi, 0, fj, 0);
                SetMapValue(i, j, 0);
            } else {
                if (IsVoid(a.lowerLeft) && !IsFloor(a.down)) {
                    AddWall(Wall::MurBG, fi, -0.32f, fj, -0.24f);
                    SetMapValue(i, j, 0);
                }
                if (IsVoid(a.upperLeft)) {
                    AddWall(Wall::MurHG, fi, -0.32f, fj, 0.24f);
                    AddChest(0, i, j, -1);
                }
                if (IsVoid(a.upperRight)) {
                    AddWall(Wall::MurHD, fi, 0.32f, fj, 0.24f);
                    AddChest(0, i, j, 1);
                }
                if (IsVoid(a.lowerRight) && !IsFloor(a.down)) {
                    AddWall(Wall::MurBD, fi, 0.32f, fj, -0.24f);
                    SetMapValue(i, j, 0);
                }
            }
        }
}

namespace {
// Each piece: the name its object (and the stage file) carries, how it is drawn, and its picture: a
// wall drawn among `variants` pictures from `first`, or a corner's own picture.
struct WallInfo {
    Wall piece;
    std::string_view name;
    bool wall;  // a wall picture rather than a corner's
    bool roof;  // drawn on the roof layer
    bool low;   // drawn under the other pieces of its layer
    int first, variants;
    bool campOnly;  // a corner only the camps have pictures for
};
constexpr WallInfo kWalls[] = {
    {Wall::MurBD, "MurBD", true, true, true, 1, 4, false},
    {Wall::MurBG, "MurBG", true, true, true, 5, 4, false},
    {Wall::MurHD, "MurHD", true, false, true, 9, 6, false},
    {Wall::MurHG, "MurHG", true, false, true, 15, 6, false},
    {Wall::CoinBD, "CoinBD", false, false, false, 1, 0, false},
    {Wall::CoinBG, "CoinBG", false, false, false, 2, 0, false},
    {Wall::CoinHD, "CoinHD", false, true, false, 3, 0, false},
    {Wall::CoinHG, "CoinHG", false, true, false, 4, 0, false},
    {Wall::CoinD, "CoinD", false, false, false, 5, 0, false},
    {Wall::CoinG, "CoinG", false, false, false, 6, 0, false},
    {Wall::CoinB, "CoinB", false, false, false, 7, 0, true},
    {Wall::CoinH, "CoinH", false, false, false, 8, 0, true},
    {Wall::CoinGBD, "CoinGBD", false, false, false, 9, 0, true},
    {Wall::CoinGHD, "CoinGHD", false, false, false, 10, 0, true},
};
// A row is found by its piece's number.
constexpr bool InOrder() {
    for (size_t k = 0; k < std::size(kWalls); ++k)
        if (kWalls[k].piece != static_cast<Wall>(k)) return false;
    return std::size(kWalls) == static_cast<size_t>(Wall::CoinGHD) + 1;
}
static_assert(InOrder());
}  // namespace

void Board::AddWall(Wall piece, float PosI, float Dx, float PosJ, float Dy) {
    const WallInfo& w = kWalls[static_cast<size_t>(piece)];
    const bool camp = StageKind::IsCampType(Type);
    const char* layer = w.roof ? "Roof" : "Walls";
    int order = w.low ? 0 : 1;
    // In a camp every piece lies flat, drawn over the floor.
    if (camp) {
        layer = "Floors";
        order += 1;
    }
    int index = 0;
    if (w.wall)
        index = Variant(w.first, w.variants);
    else if (camp || !w.campOnly)
        index = w.first;

    std::shared_ptr<SpriteAsset> sprite = Img(w.wall ? images.Walls : images.Corners, index);
    if (!sprite) return;  // a wall without a picture is not built at all
    std::string name = "Decors/Textures/" + std::string(w.name) + ";" + std::to_string(index);
    const Vec3 at = StageGrid::CellPoint(PosI, PosJ) + Vec3{Dx, Dy, 0};
    Elements.emplace_back(AddPiece(std::move(name), std::move(sprite), layer, order, at));
}
