// Walls and corner pieces, chosen from the pattern of void around each cell of the layout. Bottom
// walls block the floor cell they stand on, top walls block nothing, and a pair of outer corner
// pieces blocks the upper of the two floor cells it touches.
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

// Decides from the layout classes alone, so pieces placed and cells blocked earlier in the pass do
// not influence later cells.
void Board::WallPass(const LayoutSampler& sampler) {
    // The classes of the matrix and a ring around it, sampled once: each cell looks at nine.
    const int w = SizeI + 2, h = SizeJ + 2;
    // The ring shifts both indices by one. With SizeI 10 and SizeJ 8 there are 12 x 10 entries:
    // (-1, -1) is entry 0 and (10, 8) is entry 119, the last.
    std::vector<Side> sides(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int i = -1; i <= SizeI; ++i)
        for (int j = -1; j <= SizeJ; ++j)
            sides[static_cast<size_t>(i + 1) * static_cast<size_t>(h) + static_cast<size_t>(j + 1)] =
                SideOf(sampler.CellAt(i, j));
    // Has no bounds check: i must lie in -1..SizeI and j in -1..SizeJ, which the neighbours of a
    // matrix cell just fit.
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
            // A void cell carries the outer corners for the floor beside it. For void (4, 4) with
            // floor at (5, 4), (5, 5) and (4, 5), both right-hand pieces go on the void cell and
            // (5, 4) is blocked.
            if (!IsFloor(a.self)) {
                if (IsFloor(a.upperRight) && IsFloor(a.right) && IsFloor(a.lowerRight)) {
                    AddWall("CoinHD", fi, StageGrid::kHalfWidth, fj, 0);
                    AddWall("CoinBD", fi, StageGrid::kHalfWidth, fj, 0);
                    SetMapValue(i + 1, j, 0);
                }
                // Tested apart from the right side, so a void cell with floor on both sides gets
                // all four pieces.
                if (IsFloor(a.lowerLeft) && IsFloor(a.left) && IsFloor(a.upperLeft)) {
                    AddWall("CoinHG", fi, -StageGrid::kHalfWidth, fj, 0);
                    AddWall("CoinBG", fi, -StageGrid::kHalfWidth, fj, 0);
                    SetMapValue(i, j - 1, 0);
                }
                continue;
            }
            // Outside camps the six tests are independent and one cell can collect several pieces.
            if (!camp) {
                // Green floor straight below suppresses the bottom wall and its blocking. Red
                // below does not, since NotGreen accepts it.
                if (IsVoid(a.lowerLeft) && NotGreen(a.down)) {
                    AddWall("MurBG", fi, -0.32f, fj, -0.24f);
                    SetMapValue(i, j, 0);
                }
                // Each top wall is also offered to AddChest, with -1 for the left side and 1 for
                // the right. A cell with both walls makes two offers.
                if (IsVoid(a.upperLeft)) {
                    AddWall("MurHG", fi, -0.32f, fj, 0.24f);
                    AddChest(0, i, j, -1);
                }
                if (IsVoid(a.upperRight)) {
                    AddWall("MurHD", fi, 0.32f, fj, 0.24f);
                    AddChest(0, i, j, 1);
                }
                if (IsVoid(a.lowerRight) && NotGreen(a.down)) {
                    AddWall("MurBD", fi, 0.32f, fj, -0.24f);
                    SetMapValue(i, j, 0);
                }
                // Red neighbours close a side just as void does. Unlike the camp rule for the same
                // piece, this one leaves the cell's map value alone.
                if (NotGreen(a.lowerLeft) && NotGreen(a.left) && NotGreen(a.upperLeft))
                    AddWall("CoinG", fi, -StageGrid::kHalfWidth, fj, 0);
                if (NotGreen(a.upperRight) && NotGreen(a.right) && NotGreen(a.lowerRight))
                    AddWall("CoinD", fi, StageGrid::kHalfWidth, fj, 0);
                continue;
            }
            // Camps: the first matching rule only.
            if (IsVoid(a.lowerLeft) && IsVoid(a.left) && IsVoid(a.upperLeft)) {
                AddWall("CoinG", fi, -StageGrid::kHalfWidth, fj, 0);
                SetMapValue(i, j, 0);
            } else if (IsVoid(a.upperRight) && IsVoid(a.right) && IsVoid(a.lowerRight)) {
                AddWall("CoinD", fi, StageGrid::kHalfWidth, fj, 0);
                SetMapValue(i, j, 0);
            } else if (IsVoid(a.lowerRight) && IsVoid(a.down) && IsVoid(a.lowerLeft)) {
                AddWall("CoinB", fi, 0, fj, 0);
                SetMapValue(i, j, 0);
            } else if (IsVoid(a.upperLeft) && IsVoid(a.up) && IsVoid(a.upperRight)) {
                // The two pieces for void above leave the cell walkable, while the camp's side and
                // bottom pieces block it.
                AddWall("CoinH", fi, 0, fj, 0);
            } else if (!IsVoid(a.upperLeft) && IsVoid(a.up) && !IsVoid(a.upperRight)) {
                AddWall("CoinGBD", fi, 0, fj, 0);
            } else if (!IsVoid(a.lowerRight) && IsVoid(a.down) && !IsVoid(a.lowerLeft)) {
                AddWall("CoinGHD", fi, 0, fj, 0);
                SetMapValue(i, j, 0);
            } else {
                // Red below counts as floor in a camp, so the bottom wall is left out there, where
                // the rule for other stages would build it.
                if (IsVoid(a.lowerLeft) && !IsFloor(a.down)) {
                    AddWall("MurBG", fi, -0.32f, fj, -0.24f);
                    SetMapValue(i, j, 0);
                }
                if (IsVoid(a.upperLeft)) {
                    AddWall("MurHG", fi, -0.32f, fj, 0.24f);
                    AddChest(0, i, j, -1);
                }
                if (IsVoid(a.upperRight)) {
                    AddWall("MurHD", fi, 0.32f, fj, 0.24f);
                    AddChest(0, i, j, 1);
                }
                if (IsVoid(a.lowerRight) && !IsFloor(a.down)) {
                    AddWall("MurBD", fi, 0.32f, fj, -0.24f);
                    SetMapValue(i, j, 0);
                }
            }
        }
}

// PosI and PosJ are cell coordinates, while Dx and Dy are added afterwards to the cell's point in
// world units.
void Board::AddWall(std::string_view WallType, float PosI, float Dx, float PosJ, float Dy) {
    const bool camp = StageKind::IsCampType(Type);
    const char* layer = "Walls";
    int order = 1;
    int index = 0;
    // Bottom walls and the upper outer corners share the Roof layer, where order 0 against 1 ranks
    // the corners above the walls.
    if (WallType.starts_with("MurB")) {
        layer = "Roof";
        order = 0;
    } else if (WallType.starts_with("MurH")) {
        order = 0;
    } else if (WallType == "CoinHD" || WallType == "CoinHG") {
        layer = "Roof";
    }
    // In a camp every piece lies flat, drawn over the floor.
    if (camp) {
        layer = "Floors";
        // Adding one keeps the ranking within the shared layer: walls become 1 and corners 2.
        order += 1;
    }
    // The last four corner types have numbers in camps only; elsewhere they would keep index 0.
    // Corner numbers must match the order of the corners list in OldSaves::NewEltNb.
    if (WallType == "MurBD")
        index = Variant(1, 4);
    else if (WallType == "MurBG")
        index = Variant(5, 4);
    else if (WallType == "MurHD")
        index = Variant(9, 6);
    else if (WallType == "MurHG")
        index = Variant(15, 6);
    else if (WallType == "CoinBD")
        index = 1;
    else if (WallType == "CoinBG")
        index = 2;
    else if (WallType == "CoinHD")
        index = 3;
    else if (WallType == "CoinHG")
        index = 4;
    else if (WallType == "CoinD")
        index = 5;
    else if (WallType == "CoinG")
        index = 6;
    else if (camp && WallType == "CoinB")
        index = 7;
    else if (camp && WallType == "CoinH")
        index = 8;
    else if (camp && WallType == "CoinGBD")
        index = 9;
    else if (camp && WallType == "CoinGHD")
        index = 10;

    std::shared_ptr<SpriteAsset> sprite;
    if (WallType.find("Mur") != std::string_view::npos)
        sprite = Img(imgWalls, index);
    else if (WallType.find("Coin") != std::string_view::npos)
        sprite = Img(imgCorners, index);
    if (!sprite) return;  // a wall without a picture is not built at all
    // The name joins picture path and number with a semicolon, such as "Decors/Textures/MurBG;6".
    // The path part is the form that OldSaves::NewEltNb looks up.
    std::string name = "Decors/Textures/" + std::string(WallType) + ";" + std::to_string(index);
    const Vec3 at = StageGrid::CellPoint(PosI, PosJ) + Vec3{Dx, Dy, 0};
    Elements.emplace_back(AddPiece(std::move(name), std::move(sprite), layer, order, at));
}
