// Playability of the hand-drawn layout grids, read straight from their text sources: every dungeon
// board the pattern table can assemble, the boss arena and the four camps, after the build has taken
// away the floor that bottom walls, outer corner pairs, buildings, the camp's exit building and the
// quest ruins stand on. The hero walks from cell to neighbouring cell through shared edges, so
// reachability is 4-connected.
//
// The helper below models only the floor-taking writes of the stage build; the stage builder's own
// tests check the build itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "world/Board.h"

namespace {

using Cell = std::pair<int, int>;  // (i, j): i to the right in the picture, j upward

std::string Str(Cell c) {
    return "(" + std::to_string(c.first) + ", " + std::to_string(c.second) + ")";
}

// ---------------------------------------------------------------------------------------------
// Pictures

struct Picture {
    int w = 0, h = 0;
    std::vector<std::string> rows;  // top row first, as written
    char At(int i, int j) const {
        if (i < 0 || j < 0 || i >= w || j >= h) return '.';
        return rows[static_cast<size_t>(h - 1 - j)][static_cast<size_t>(i)];
    }
    char At(Cell c) const { return At(c.first, c.second); }
};

Picture FromRows(std::vector<std::string> rows) {
    Picture p;
    p.h = static_cast<int>(rows.size());
    p.w = p.h ? static_cast<int>(rows[0].size()) : 0;
    p.rows = std::move(rows);
    return p;
}

// Reads NAME.grid; a malformed file is a test failure and gives an empty picture.
Picture ReadGrid(const std::string& name) {
    const std::string path =
        std::string(STONECRAWL_SOURCE_DIR) + "/resources/Decors/Grilles/" + name + ".grid";
    std::ifstream in(path);
    if (!in) {
        ADD_FAILURE() << "missing layout grid " << path;
        return {};
    }
    Picture p;
    bool sized = false;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!sized) {
            std::istringstream s(line);
            std::string word;
            if (!(s >> word >> p.w >> p.h) || word != "size") {
                ADD_FAILURE() << path << ":" << n << ": expected the size line";
                return {};
            }
            sized = true;
            continue;
        }
        if (static_cast<int>(line.size()) != p.w || line.find_first_not_of("GYBRWC.") != std::string::npos) {
            ADD_FAILURE() << path << ":" << n << ": malformed row \"" << line << "\"";
            return {};
        }
        p.rows.push_back(line);
    }
    if (static_cast<int>(p.rows.size()) != p.h) {
        ADD_FAILURE() << path << ": " << p.rows.size() << " rows, size line says " << p.h;
        return {};
    }
    return p;
}

const Picture& Grid(const std::string& name) {
    static std::map<std::string, Picture> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, ReadGrid(name)).first;
    return it->second;
}

// ---------------------------------------------------------------------------------------------
// What the build leaves walkable

// Floor for the wall pass: green, yellow, blue, red, white and cyan; "green" there is all but red.
bool IsFloor(char c) {
    return c != '.';
}
bool IsGreen(char c) {
    return IsFloor(c) && c != 'R';
}
// Map value 1 (floor) or 2 (road) before any wall: red and buildings start at 0.
bool MapValueNonZero(char c) {
    return c == 'G' || c == 'Y' || c == 'B' || c == 'W';
}

enum class Rules { Dungeon, Camp };

struct Walk {
    int w = 0, h = 0;
    std::vector<char> ok;
    bool At(int i, int j) const {
        return i >= 0 && j >= 0 && i < w && j < h && ok[static_cast<size_t>(i * h + j)];
    }
    bool At(Cell c) const { return At(c.first, c.second); }
    void Block(int i, int j) {
        if (i >= 0 && j >= 0 && i < w && j < h) ok[static_cast<size_t>(i * h + j)] = 0;
    }
    void Block(Cell c) { Block(c.first, c.second); }
};

// A camp's floor cell, from which of its eight neighbours are floor: the first rule that matches
// decides whether its corner or wall pieces block it.
bool CampWallBlocks(bool ll, bool l, bool ul, bool u, bool ur, bool r, bool lr, bool d) {
    if (!ll && !l && !ul) return true;   // left corner
    if (!ur && !r && !lr) return true;   // right corner
    if (!lr && !d && !ll) return true;   // bottom corner
    if (!ul && !u && !ur) return false;  // top corner
    if (ul && !u && ur) return false;    // notch at the top
    if (lr && !d && ll) return true;     // notch at the bottom
    return (!ll || !lr) && !d;           // bottom walls
}

// The matrix after the cell pass (buildings and their footprints) and the wall pass.
Walk BuildWalk(const Picture& p, Rules rules) {
    Walk m{p.w, p.h, std::vector<char>(static_cast<size_t>(p.w * p.h))};
    for (int i = 0; i < p.w; ++i)
        for (int j = 0; j < p.h; ++j) m.ok[static_cast<size_t>(i * p.h + j)] = MapValueNonZero(p.At(i, j));
    for (int i = 0; i < p.w; ++i)
        for (int j = 0; j < p.h; ++j)
            if (p.At(i, j) == 'C')
                for (Cell c : {Cell{i, j}, Cell{i, j - 1}, Cell{i - 1, j}, Cell{i - 1, j - 1}}) m.Block(c);
    for (int i = 0; i < p.w; ++i)
        for (int j = 0; j < p.h; ++j) {
            // The eight neighbours by their direction on screen: lower left, left, upper left, up,
            // upper right, right, lower right, down.
            const bool ll = IsFloor(p.At(i - 1, j)), l = IsFloor(p.At(i - 1, j - 1)),
                       ul = IsFloor(p.At(i, j - 1)), u = IsFloor(p.At(i + 1, j - 1)),
                       ur = IsFloor(p.At(i + 1, j)), r = IsFloor(p.At(i + 1, j + 1)),
                       lr = IsFloor(p.At(i, j + 1)), d = IsFloor(p.At(i - 1, j + 1));
            if (!IsFloor(p.At(i, j))) {
                if (ur && r && lr) m.Block(i + 1, j);  // outer corner pair on the right
                if (ll && l && ul) m.Block(i, j - 1);  // outer corner pair on the left
                continue;
            }
            if (rules == Rules::Dungeon) {
                const bool downGreen = IsGreen(p.At(i - 1, j + 1));
                if ((!ll || !lr) && !downGreen) m.Block(i, j);  // a bottom wall stands on the cell
                continue;
            }
            if (CampWallBlocks(ll, l, ul, u, ur, r, lr, d)) m.Block(i, j);
        }
    return m;
}

std::vector<char> Reach(const Walk& m, Cell from) {
    std::vector<char> seen(m.ok.size());
    if (!m.At(from)) return seen;
    std::deque<Cell> todo{from};
    seen[static_cast<size_t>(from.first * m.h + from.second)] = 1;
    while (!todo.empty()) {
        auto [i, j] = todo.front();
        todo.pop_front();
        for (Cell n : {Cell{i + 1, j}, Cell{i - 1, j}, Cell{i, j + 1}, Cell{i, j - 1}}) {
            if (!m.At(n) || seen[static_cast<size_t>(n.first * m.h + n.second)]) continue;
            seen[static_cast<size_t>(n.first * m.h + n.second)] = 1;
            todo.push_back(n);
        }
    }
    return seen;
}

bool Reached(const std::vector<char>& seen, const Walk& m, Cell c) {
    return m.At(c) && seen[static_cast<size_t>(c.first * m.h + c.second)];
}

// ---------------------------------------------------------------------------------------------
// Dungeon boards

constexpr int kVariants = 6;
constexpr int kPiece = 12;

const std::array<std::array<const char*, 9>, 4> kPatterns = {{
    {"Null", "Ligne HB", "Tourne BD", "Ligne HB", "Tourne BD", "Carrefour DBG", "Ligne HB", "Carrefour BGH",
     "Tourne BG"},
    {"Tourne BD", "Null", "Tourne BD", "Carrefour DHG", "Ligne HB", "Carrefour DBG", "Tourne BG", "Null",
     "Tourne BG"},
    {"Null", "Tourne BD", "Null", "Tourne HD", "Croisement", "Tourne BD", "Tourne BG", "Tourne BG",
     "Tourne BG"},
    {"Tourne BD", "Ligne HB", "Tourne BD", "Carrefour DHG", "Ligne HB", "Carrefour DBG", "Tourne BG",
     "Ligne HB", "Tourne BG"},
}};
const std::array<std::array<Cell, 4>, 4> kCandidates = {{
    {{{7, 13}, {19, 1}, {19, 25}, {31, 1}}},
    {{{7, 1}, {7, 25}, {31, 1}, {31, 25}}},
    {{{7, 13}, {31, 1}, {31, 13}, {31, 25}}},
    {{{7, 1}, {7, 13}, {31, 1}, {31, 13}}},
}};

std::string PieceName(const char* name, int variant) {
    return std::string(name) + "000" + std::to_string(variant);
}

struct Board {
    int row = 0;
    std::array<int, 9> variants{};  // by piece index k = 3x + y
    Picture picture;

    // The piece and the piece's own cell to fix: "Ligne HB0003 at (7, 1)".
    std::string Where(Cell c) const {
        int k = 3 * (c.first / kPiece) + c.second / kPiece;
        return PieceName(kPatterns[row][k], variants[k]) + " at " +
               Str({c.first % kPiece, c.second % kPiece});
    }
    std::string Variants() const {
        std::string v;
        for (int n : variants) v += std::to_string(n);
        return v;
    }
};

// Reports each distinct problem of a piece once, with the first board that showed it, so one bad
// piece does not bury the report under every board it appears on.
class Findings {
public:
    void Add(const Board& b, Cell c, const std::string& problem) {
        std::string key = b.Where(c) + ": " + problem;
        if (!seen_.insert(key).second || seen_.size() > 20) return;
        ADD_FAILURE() << key << " (pattern " << b.row << ", variants by piece " << b.Variants()
                      << ", board cell " << Str(c) << ")";
    }

private:
    std::set<std::string> seen_;
};

Board Assemble(int row, const std::array<int, 9>& variants) {
    Board b{row, variants, {}};
    b.picture.w = b.picture.h = 3 * kPiece;
    b.picture.rows.assign(3 * kPiece, std::string(3 * kPiece, '.'));
    for (int k = 0; k < 9; ++k) {
        const Picture& piece = Grid(PieceName(kPatterns[row][k], variants[k]));
        if (piece.w != kPiece || piece.h != kPiece) continue;  // reported by the files test
        for (int a = 0; a < kPiece; ++a)
            for (int c = 0; c < kPiece; ++c) {
                int i = kPiece * (k / 3) + a, j = kPiece * (k % 3) + c;
                b.picture.rows[static_cast<size_t>(3 * kPiece - 1 - j)][static_cast<size_t>(i)] =
                    piece.At(a, c);
            }
    }
    return b;
}

// Every variant in every position of every pattern (the rest drawn at random), then many random
// draws: the boards a player can meet.
std::vector<Board> Boards() {
    std::vector<Board> boards;
    std::mt19937 rng(12345);
    auto draw = [&] {
        std::array<int, 9> v{};
        for (int& n : v) n = static_cast<int>(rng() % kVariants) + 1;
        return v;
    };
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 9; ++k)
            for (int n = 1; n <= kVariants; ++n) {
                auto v = draw();
                v[static_cast<size_t>(k)] = n;
                boards.push_back(Assemble(row, v));
            }
        for (int t = 0; t < 300; ++t) boards.push_back(Assemble(row, draw()));
    }
    return boards;
}

const std::vector<Board>& AllBoards() {
    static const std::vector<Board> boards = Boards();
    return boards;
}

// ---------------------------------------------------------------------------------------------
// Camps

constexpr Cell kStart{3, 3}, kEnd{38, 32}, kChest1{2, 33}, kChest2{40, 5};
const std::array<Cell, 4> kQuestEntrances = {{{29, 7}, {9, 26}, {20, 24}, {34, 17}}};

std::vector<Cell> RuinFootprint(Cell q) {
    auto [x, y] = q;
    return {{x, y - 1}, {x + 1, y - 1}, {x + 2, y - 1}, {x + 1, y},
            {x + 2, y}, {x, y + 1},     {x + 1, y + 1}, {x + 2, y + 1}};
}

// The exit building of camp t (0 Desert, 1 Meadow, 2 Tundra, 3 Volcanic lands) at EndPos (I, J).
std::vector<Cell> ExitFootprint(int t, Cell end) {
    auto [I, J] = end;
    std::vector<Cell> cells;
    if (t == 0 || t == 2) {
        for (int i = I; i <= I + 2; ++i)
            for (int j = J - 1; j <= J + 1; ++j)
                if (Cell{i, j} != end) cells.push_back({i, j});
    } else if (t == 1) {
        for (int i = I - 2; i <= I + 2; ++i) cells.push_back({i, J - 1}), cells.push_back({i, J + 1});
        cells.push_back({I + 1, J}), cells.push_back({I + 2, J});
    } else {
        cells.push_back({I + 2, J - 3});
        for (int i = I + 1; i <= I + 2; ++i)
            for (int j = J - 2; j <= J + 1; ++j) cells.push_back({i, j});
    }
    return cells;
}

// Town actors and portals stand at fractional cells; the hero reaches them from the cells around
// that point (those within a fifth of a cell of it), and every one of them is kept open.
struct Spot {
    const char* what;
    double i, j;
};
const std::array<Spot, 5> kTownSpots = {{
    {"Blacksmith", kStart.first + 2, kStart.second + 2.5},
    {"Healer", kStart.first + 1.5, kStart.second},
    {"Soldat", kStart.first - 0.3, kStart.second + 0.85},
    {"town portal", kStart.first - 0.5, kStart.second + 3.5},
    {"red portal", kStart.first + 3, kStart.second + 3.5},
}};
std::vector<Cell> CellsTouching(const Spot& s) {
    std::set<Cell> cells;
    for (double i : {std::floor(s.i + 0.2), std::ceil(s.i - 0.2)})
        for (double j : {std::floor(s.j + 0.2), std::ceil(s.j - 0.2)})
            cells.insert({static_cast<int>(i), static_cast<int>(j)});
    return {cells.begin(), cells.end()};
}

std::string CampName(int t) {
    return "BigGrille" + std::to_string(t);
}

// The camp with everything that can block floor in place: exit building and all four ruins.
Walk CampWalk(int t) {
    const Picture& p = Grid(CampName(t));
    Walk m = BuildWalk(p, Rules::Camp);
    for (Cell c : ExitFootprint(t, kEnd)) m.Block(c);
    for (Cell q : kQuestEntrances)
        for (Cell c : RuinFootprint(q)) m.Block(c);
    return m;
}

// ---------------------------------------------------------------------------------------------

TEST(LayoutGrids, EveryPictureTheStageNamesExistsWithItsSize) {
    std::set<std::string> pieces;
    for (const auto& row : kPatterns) pieces.insert(row.begin(), row.end());
    for (const std::string& name : pieces)
        for (int n = 1; n <= kVariants; ++n) {
            const Picture& p = Grid(PieceName(name.c_str(), n));
            EXPECT_TRUE(p.w == kPiece && p.h == kPiece)
                << PieceName(name.c_str(), n) << " is " << p.w << " x " << p.h;
        }
    const Picture& boss = Grid("GrilleBoss");
    EXPECT_TRUE(boss.w > 7 && boss.h > 16) << "GrilleBoss is " << boss.w << " x " << boss.h;
    for (int t = 0; t < 4; ++t) {
        const Picture& camp = Grid(CampName(t));
        EXPECT_TRUE(camp.w >= 41 && camp.h >= 34) << CampName(t) << " is " << camp.w << " x " << camp.h;
    }
}

// Small pictures against the rules the helper models, so a checker bug cannot pass a bad layout.
TEST(LayoutGrids, HelperBlocksTheFloorTheBuildBlocks) {
    struct Case {
        const char* what;
        Rules rules;
        std::vector<std::string> rows;  // the cell under test is (1, 1)
        bool walkable;
    };
    const Case cases[] = {
        {"void lower left, floor down: no bottom wall", Rules::Dungeon, {"G..", ".G.", "..."}, true},
        {"void lower left and down: bottom wall", Rules::Dungeon, {"...", ".G.", "..."}, false},
        {"red down does not hold the wall back", Rules::Dungeon, {"R..", ".G.", "..."}, false},
        {"a pair of outer corners blocks the upper of its floor cells",
         Rules::Dungeon,
         {"GG.", ".G.", "..."},
         false},
        {"camp: void lower left, left and upper left", Rules::Camp, {".GG", ".GG", "..G"}, false},
        {"camp: void up-left diagonal only", Rules::Camp, {".GG", "GGG", "GGG"}, false},
        {"camp: open all round", Rules::Camp, {"GGG", "GGG", "GGG"}, true},
        {"building footprint reaches left and down from its cell", Rules::Camp, {"GGC", "GGG", "GGG"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildWalk(FromRows(c.rows), c.rules).At(1, 1), c.walkable) << c.what;

    std::set<Cell> meadow;
    for (Cell c : ExitFootprint(1, {38, 32})) meadow.insert(c);
    for (int i = 36; i <= 40; ++i) EXPECT_TRUE(meadow.count({i, 31}) && meadow.count({i, 33}));
    EXPECT_TRUE(meadow.count({39, 32}) && meadow.count({40, 32}) && !meadow.count({37, 32}));
    EXPECT_EQ(meadow.size(), 12u);
}

// Openings: H and B are the three columns 6 to 8 of the top and bottom rows, G and D the three rows
// 5 to 7 of the left and right columns; a piece has floor on its border exactly there.
TEST(LayoutGrids, PieceEdgesOpenExactlyWhereTheirNamesSay) {
    std::set<std::string> pieces;
    for (const auto& row : kPatterns) pieces.insert(row.begin(), row.end());
    for (const std::string& name : pieces) {
        std::string sides = name == "Croisement" ? "HBDG"
                            : name == "Null"     ? ""
                                                 : name.substr(name.find(' ') + 1);
        for (int n = 1; n <= kVariants; ++n) {
            const std::string piece = PieceName(name.c_str(), n);
            const Picture& p = Grid(piece);
            if (p.w != kPiece || p.h != kPiece) continue;
            for (int s = 0; s < kPiece; ++s) {
                struct Edge {
                    char side;
                    Cell cell;
                };
                for (Edge e : {Edge{'H', {s, kPiece - 1}}, Edge{'B', {s, 0}}, Edge{'G', {0, s}},
                               Edge{'D', {kPiece - 1, s}}}) {
                    bool open = sides.find(e.side) != std::string::npos &&
                                s >= 5 + (e.side == 'H' || e.side == 'B') &&
                                s <= 7 + (e.side == 'H' || e.side == 'B');
                    EXPECT_EQ(IsFloor(p.At(e.cell)), open)
                        << piece << " side " << e.side << " cell " << Str(e.cell)
                        << (open ? " must be" : " must not be") << " floor";
                }
            }
        }
    }
}

// A hero coming back to a dungeon stage from the next one (or after dying on the boss stage, or
// resuming a save made there) stands two cells up from its exit, and any candidate can be the exit.
Cell ReturnCell(Cell exit) {
    return {exit.first, exit.second + 2};
}

TEST(LayoutGrids, DungeonCandidateCellsAreWalkableFloorOnEveryBoard) {
    Findings findings;
    for (const Board& b : AllBoards()) {
        Walk m = BuildWalk(b.picture, Rules::Dungeon);
        for (Cell c : kCandidates[b.row]) {
            char colour = b.picture.At(c);
            bool floor = colour == 'G' || colour == 'Y' || colour == 'B';
            if (!floor)
                findings.Add(b, c, std::string("entry/exit candidate is '") + colour + "', not floor");
            else if (!m.At(c))
                findings.Add(b, c, "entry/exit candidate blocked by a wall");
            if (!m.At(ReturnCell(c)))
                findings.Add(b, ReturnCell(c), "return cell two up from a candidate is not walkable");
        }
    }
}

// Entry, exit and the two guarded chests are the four candidates in a random order, so all four
// must lie in one walkable region.
TEST(LayoutGrids, DungeonEntryReachesExitAndBothChestsOnEveryBoard) {
    Findings findings;
    for (const Board& b : AllBoards()) {
        Walk m = BuildWalk(b.picture, Rules::Dungeon);
        const auto& cand = kCandidates[b.row];
        auto seen = Reach(m, cand[0]);
        for (Cell c : cand) {
            if (!Reached(seen, m, c)) findings.Add(b, c, "candidate not reachable from the other candidates");
            if (!Reached(seen, m, ReturnCell(c)))
                findings.Add(b, ReturnCell(c), "return cell not reachable from the candidates");
        }
    }
}

TEST(LayoutGrids, DungeonEnemiesStandOnReachableFloorAndNoFloorIsCutOff) {
    Findings findings;
    for (const Board& b : AllBoards()) {
        Walk m = BuildWalk(b.picture, Rules::Dungeon);
        auto seen = Reach(m, kCandidates[b.row][0]);
        for (int i = 0; i < m.w; ++i)
            for (int j = 0; j < m.h; ++j) {
                bool enemy = b.picture.At(i, j) == 'Y';
                if ((enemy || m.At(i, j)) && !Reached(seen, m, {i, j}))
                    findings.Add(b, {i, j},
                                 std::string(enemy ? "enemy cell" : "walkable cell") +
                                     (m.At(i, j) ? " cut off from the corridors" : " blocked by a wall"));
            }
    }
}

// A stage file may list at most Board::MaxEnemies enemies. The most a stage the game builds can
// hold: one enemy on each yellow cell of its layout (a dungeon board takes the fullest variant in
// each of its nine places), the two generals, the two guarded chests' champions, three bosses, and
// --busy-fight's twenty. The cap keeps a margin of four over that.
TEST(LayoutGrids, NoStageTheGameBuildsHoldsMoreThanAQuarterOfTheEnemiesAStageFileMay) {
    auto yellow = [](const Picture& p) {
        int n = 0;
        for (const std::string& row : p.rows) n += static_cast<int>(std::count(row.begin(), row.end(), 'Y'));
        return n;
    };
    int most = yellow(Grid("GrilleBoss"));
    for (int t = 0; t < 4; ++t) most = std::max(most, yellow(Grid(CampName(t))));
    for (int row = 0; row < 4; ++row) {
        int board = 0;
        for (int k = 0; k < 9; ++k) {
            int fullest = 0;
            for (int n = 1; n <= kVariants; ++n)
                fullest = std::max(fullest, yellow(Grid(PieceName(kPatterns[row][k], n))));
            board += fullest;
        }
        most = std::max(most, board);
    }
    const int extras = 2 + 2 + 3 + 20;
    EXPECT_GT(most, 0);
    EXPECT_LE(static_cast<size_t>(4 * (most + extras)), ::Board::MaxEnemies) << most << " on a layout";
}

TEST(LayoutGrids, BossArenaLeadsFromTheStairsToTheBossAndItsHoard) {
    const Picture& p = Grid("GrilleBoss");
    Walk m = BuildWalk(p, Rules::Dungeon);
    const Cell entry{7, 1};
    auto seen = Reach(m, entry);
    const std::vector<std::pair<const char*, Cell>> cells = {
        {"entry", entry}, {"boss", {7, 8}}, {"big chest", {7, 16}}};
    for (auto [what, c] : cells)
        EXPECT_TRUE(Reached(seen, m, c) && p.At(c) == 'G')
            << "GrilleBoss " << what << " cell " << Str(c) << " must be plain reachable floor";
    for (int i = 0; i < m.w; ++i)
        for (int j = 0; j < m.h; ++j)
            if (p.At(i, j) == 'Y' || m.At(i, j)) {
                EXPECT_TRUE(Reached(seen, m, {i, j}))
                    << "GrilleBoss cell " << Str({i, j}) << " cut off or under a wall";
            }
}

// What the build and the quests place on fixed camp cells needs plain floor under it: the exit
// building and the ruins cover theirs, the entrance cell itself stays open.
TEST(LayoutGrids, CampsHavePlainFloorUnderEveryFixedPlacement) {
    for (int t = 0; t < 4; ++t) {
        const Picture& p = Grid(CampName(t));
        std::vector<std::pair<std::string, Cell>> cells = {
            {"StartPos", kStart}, {"EndPos", kEnd}, {"Chest1", kChest1}, {"Chest2", kChest2}};
        for (Cell c : ExitFootprint(t, kEnd)) cells.push_back({"exit building", c});
        for (Cell q : kQuestEntrances) {
            cells.push_back({"quest entrance", q});
            for (Cell c : RuinFootprint(q)) cells.push_back({"ruin of " + Str(q), c});
        }
        for (const Spot& s : kTownSpots)
            for (Cell c : CellsTouching(s)) cells.push_back({s.what, c});
        for (const auto& [what, c] : cells)
            EXPECT_EQ(p.At(c), 'G') << CampName(t) << " " << what << " cell " << Str(c)
                                    << " must be plain floor";
    }
}

TEST(LayoutGrids, CampBuildingsAndRoadsSitWhereTheyCanBeBuilt) {
    for (int t = 0; t < 4; ++t) {
        const Picture& p = Grid(CampName(t));
        Walk m = BuildWalk(p, Rules::Camp);
        std::vector<Cell> roads;
        for (int i = 0; i < p.w; ++i)
            for (int j = 0; j < p.h; ++j) {
                if (p.At(i, j) == 'C') {
                    for (Cell c : {Cell{i, j - 1}, Cell{i - 1, j}, Cell{i - 1, j - 1}}) {
                        EXPECT_EQ(p.At(c), 'G') << CampName(t) << " building " << Str({i, j})
                                                << " footprint cell " << Str(c) << " must be plain floor";
                    }
                }
                if (p.At(i, j) != 'W') continue;
                roads.push_back({i, j});
                EXPECT_TRUE(i > 0 && j > 0 && i < p.w - 1 && j < p.h - 1)
                    << CampName(t) << " road " << Str({i, j}) << " on the border";
                EXPECT_TRUE(m.At(i, j))
                    << CampName(t) << " road " << Str({i, j}) << " under a wall or building";
            }
        ASSERT_FALSE(roads.empty()) << CampName(t) << " has no road";
        // One network: walking the road cells alone from one of them finds them all.
        Walk onlyRoads{p.w, p.h, std::vector<char>(m.ok.size())};
        for (Cell c : roads) onlyRoads.ok[static_cast<size_t>(c.first * p.h + c.second)] = 1;
        auto seen = Reach(onlyRoads, roads[0]);
        for (Cell c : roads)
            EXPECT_TRUE(Reached(seen, onlyRoads, c)) << CampName(t) << " road " << Str(c) << " not joined";
    }
}

TEST(LayoutGrids, CampEntryReachesEverythingWithTheExitBuildingAndAllRuinsStanding) {
    for (int t = 0; t < 4; ++t) {
        const Picture& p = Grid(CampName(t));
        Walk m = CampWalk(t);
        auto seen = Reach(m, kStart);
        std::vector<std::pair<std::string, Cell>> targets = {
            {"StartPos", kStart}, {"EndPos", kEnd}, {"Chest1", kChest1}, {"Chest2", kChest2}};
        // Coming back from the first dungeon the hero stands two cells left of the exit; coming out
        // of a quest dungeon, on the left of its entrance.
        targets.push_back({"return from the next stage", {kEnd.first - 2, kEnd.second}});
        for (Cell q : kQuestEntrances) {
            targets.push_back({"quest entrance", q});
            targets.push_back({"return from the quest dungeon", {q.first - 1, q.second}});
        }
        for (const Spot& s : kTownSpots)
            for (Cell c : CellsTouching(s)) targets.push_back({s.what, c});
        for (const auto& [what, c] : targets)
            EXPECT_TRUE(Reached(seen, m, c))
                << CampName(t) << " " << what << " " << Str(c) << " not reachable";
        int cutOff = 0;
        for (int i = 0; i < m.w; ++i)
            for (int j = 0; j < m.h; ++j) {
                bool enemy = p.At(i, j) == 'Y';
                if ((enemy || m.At(i, j)) && !Reached(seen, m, {i, j}) && ++cutOff <= 12)
                    ADD_FAILURE() << CampName(t) << (enemy ? " enemy cell " : " walkable cell ")
                                  << Str({i, j})
                                  << (m.At(i, j) ? " cut off" : " blocked (wall, building, exit or ruin)");
            }
    }
}

}  // namespace
