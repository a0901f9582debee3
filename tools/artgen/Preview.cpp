// Review sheets: small stages assembled from the decor pictures exactly as the stage builder places
// them (folder listing in name order, the piece-choosing rules, offsets, layers and orders, the
// sidecar pivots), with stand-in heroes to judge what hides whom. Run on request only:
//   artgen --out DIR --only dev/stage      (after the art itself has been drawn into DIR)
// writes DIR/Preview/Level0.png .. Level9.png.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Output.h"
#include "PngRead.h"
#include "Style.h"

namespace fs = std::filesystem;

namespace {
const char* kDungeon[] = {
    "................", "...GGGGGGG......", "...GGGGGGGG.....", "...GGH..GGGG....", "...GG..GGBGGG...",
    "...GGGGGGGGGGG..", "....GGWWWWWGGG..", "....GGWGGYGWGG..", ".....GWG.GGWG...", ".....GWGGGGWGG..",
    "......GGGGGGHG..", ".......GG.GGG...", "................",
};
const char* kCamp[] = {
    "..................", "...GGGGGGGGGGG....", "..GGGGGGGGGGGGG...", "..GGCGGGGGGCGGGG..",
    "..GGGGGWWWWGGGGG..", "..GGGGGWGGWGGGGG..", "..GGGWWWGGWWWWG...", "...GGWGGHGGGGWGG..",
    "...GGWGCGGGBGWGG..", "...GGWWWWWWWWWG...", "....GGGGG.GGGGG...", ".....GGGG..GGG....",
    "..................",
};

// The values are the drawing order, lowest first, and also the numbers ARTGEN_PREVIEW_LAYER is
// compared with.
enum Layer { Floors = 1, Walls = 2, Sprites = 3, Roof = 4 };

// One picture waiting to be drawn. The sprite is borrowed from Compose's library or its hero, so
// those must stay alive and their vectors must not grow while the list is in use.
struct Placed {
    int layer, order, seq;
    float x, y;  // world units
    const LoadedSprite* sprite;
};

struct Library {
    std::vector<LoadedSprite> sol, walls, corners, roads, columns, buildings;
};

// Loads at most the first n pictures by name. Callers pick by position, so the names are sorted
// because directory order is unspecified; the order is textual, with "10" before "2". A missing
// folder gives an empty list.
std::vector<LoadedSprite> Folder(const std::string& dir, size_t n) {
    std::vector<std::string> names;
    if (fs::exists(dir))
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".png") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    std::vector<LoadedSprite> out;
    for (size_t k = 0; k < names.size() && k < n; ++k)
        if (auto s = ReadSprite(dir + "/" + names[k])) out.push_back(std::move(*s));
    return out;
}

struct Stage {
    std::vector<std::string> rows;
    int W = 0, H = 0;  // cells: i along a text line, j down the lines
    // Cells outside the map read as void, so the passes can look at neighbours of border cells
    // without range checks of their own.
    char At(int i, int j) const {
        if (i < 0 || j < 0 || i >= W || j >= H) return '.';
        return rows[static_cast<size_t>(j)][static_cast<size_t>(i)];
    }
    // The wall pass reads every non-void layout colour but red as green.
    bool Green(int i, int j) const {
        char c = At(i, j);
        return c != '.' && c != 'R';
    }
    bool Floor(int i, int j) const { return At(i, j) != '.'; }
    bool Void(int i, int j) const { return At(i, j) == '.'; }
};

// Shared by all the random picks and reseeded for each level. Adding, removing or reordering a
// Rand call changes every later pick on that sheet.
uint32_t g_rand = 12345;
// Returns 0 to n - 1; n must be positive. The low 8 bits are dropped because in a generator of
// this kind they repeat with a short period.
int Rand(int n) {
    g_rand = g_rand * 1664525u + 1013904223u;
    return static_cast<int>((g_rand >> 8) % static_cast<uint32_t>(n));
}

LoadedSprite HeroStandIn() {
    LoadedSprite s;
    s.canvas = Canvas(40, 96);
    s.canvas.FillEllipse(20, 18, 10, 11, Rgba::Hex(0xe060c0));
    s.canvas.FillRect(9, 28, 22, 46, Rgba::Hex(0xc04aa8));
    s.canvas.FillRect(10, 72, 8, 22, Rgba::Hex(0x803070));
    s.canvas.FillRect(22, 72, 8, 22, Rgba::Hex(0x803070));
    // The legs end at row 94 of 96, so a pivot 0.02 up from the bottom (1.92 pixels) sits at the
    // feet.
    s.meta.pivotX = 0.5f, s.meta.pivotY = 0.02f;
    return s;
}

// Queues ground, roads, walls and heroes in that order, then measures everything, sorts it and
// draws it. Nothing can be drawn sooner, since the sheet's size depends on all the pieces.
void Compose(Output& out, int level) {
    const Style& st = StyleOf(level);
    bool camp = st.camp;
    std::string base = out.OutDir() + "/" + LevelFolder(level);
    Library lib{Folder(base + "/Sol", 25),   Folder(base + "/Walls", 21),  Folder(base + "/Corners", 11),
                Folder(base + "/Roads", 16), Folder(base + "/Columns", 5), Folder(base + "/Buildings", 14)};
    LoadedSprite hero = HeroStandIn();
    Stage sg;
    if (camp)
        for (const char* r : kCamp) sg.rows.emplace_back(r);
    else
        for (const char* r : kDungeon) sg.rows.emplace_back(r);
    sg.H = static_cast<int>(sg.rows.size());
    sg.W = static_cast<int>(sg.rows[0].size());
    // Seeded from the level alone, so a sheet's choices don't depend on which levels were drawn
    // before it.
    g_rand = 777u + static_cast<uint32_t>(level);

    std::vector<Placed> placed;
    int seq = 0;
    auto put = [&](const std::vector<LoadedSprite>& table, int index, int layer, int order, float i, float j,
                   float dx, float dy) {
        // An index past the end of a folder's list is dropped silently, so a level with few
        // pictures gets gaps instead of a crash.
        if (index < 0 || static_cast<size_t>(index) >= table.size()) return;
        // A step in i goes right and up, a step in j right and down: cell (3, 1) lands at x 2.56,
        // y 0.96.
        placed.push_back({layer, order, seq++, 0.64f * (i + j) + dx, 0.48f * (i - j) + dy,
                          &table[static_cast<size_t>(index)]});
    };
    // Lower on screen means a higher order, so drawn later and in front: y 0.5 gives -50 and y
    // -0.5 gives 50.
    auto depth = [](float y) { return static_cast<int>(-y * 100); };
    // Turns a piece type into a layer, an order and a table index. Lower walls (MurB) and the
    // CoinHD and CoinHG corners go to the Roof layer and cover heroes; the rest stay in Walls
    // behind them.
    auto wall = [&](const std::string& type, int i, int j, float dx, float dy) {
        int layer = Walls, order = 1, index = 0;
        if (type.rfind("MurB", 0) == 0)
            layer = Roof, order = 0;
        else if (type.rfind("MurH", 0) == 0)
            layer = Walls, order = 0;
        else if (type == "CoinHD" || type == "CoinHG")
            layer = Roof, order = 1;
        // Camp edges lie on the ground: they never cover a hero, and the raised order keeps them
        // above the tiles and roads, which use order 0 in the same layer.
        if (camp) layer = Floors, order += 1;
        // The wall list is split into ranges by type: 1-4 MurBD, 5-8 MurBG, 9-14 MurHD, 15-20
        // MurHG. Entry 0 is not picked for any of them.
        if (type == "MurBD")
            index = 1 + Rand(4);
        else if (type == "MurBG")
            index = 5 + Rand(4);
        else if (type == "MurHD")
            index = 9 + Rand(6);
        else if (type == "MurHG")
            index = 15 + Rand(6);
        else if (type == "CoinBD")
            index = 1;
        else if (type == "CoinBG")
            index = 2;
        else if (type == "CoinHD")
            index = 3;
        else if (type == "CoinHG")
            index = 4;
        else if (type == "CoinD")
            index = 5;
        else if (type == "CoinG")
            index = 6;
        else if (camp && type == "CoinB")
            index = 7;
        else if (camp && type == "CoinH")
            index = 8;
        else if (camp && type == "CoinGBD")
            index = 9;
        else if (camp && type == "CoinGHD")
            index = 10;
        put(type.find("Mur") != std::string::npos ? lib.walls : lib.corners, index, layer, order,
            static_cast<float>(i), static_cast<float>(j), dx, dy);
    };

    // Cell pass.
    for (int i = 0; i < sg.W; ++i)
        for (int j = 0; j < sg.H; ++j) {
            char c = sg.At(i, j);
            // Road cells get no ground tile here because the road pass gives them their own.
            if (c == '.' || c == 'W') continue;
            bool basic = c == 'B' || c == 'R' || c == 'C';
            int r = Rand(48);
            // Favours the plain tile: r from 0 to 24 gives 1, so 25 of the 48 values do, while 25
            // gives 2 and 47 gives 24, the last of the 25 tiles loaded.
            int index = basic ? 1 : std::max(0, r - 24) + 1;
            put(lib.sol, index, Floors, 0, static_cast<float>(i), static_cast<float>(j), 0, 0);
            float y = 0.48f * static_cast<float>(i - j);
            if (c == 'B')
                put(lib.columns, 1 + Rand(4), Sprites, depth(y), static_cast<float>(i), static_cast<float>(j),
                    0, 0);
            if (c == 'C')
                put(lib.buildings, 1 + Rand(13), Sprites, depth(y), static_cast<float>(i),
                    static_cast<float>(j), 0, 0);
        }
    // Road pass.
    auto road = [&](int i, int j) { return sg.At(i, j) == 'W'; };
    for (int i = 0; i < sg.W; ++i)
        for (int j = 0; j < sg.H; ++j) {
            if (!road(i, j)) continue;
            // On screen A is the lower-left neighbour, B upper-left, C upper-right and E
            // lower-right. In the dungeon, cell (6, 6) has road only at C and E, so it takes piece
            // 3, a bend.
            bool A = road(i - 1, j), B = road(i, j - 1), C = road(i + 1, j), E = road(i, j + 1);
            int n = 0;
            if (A && C && !B && !E)
                n = 1;
            else if (B && E && !A && !C)
                n = 2;
            else if (C && E && !A && !B)
                n = 3;
            else if (A && E && !B && !C)
                n = 4;
            else if (A && B && !C && !E)
                n = 5;
            else if (B && C && !A && !E)
                n = 6;
            else if (A && C && E && !B)
                n = 7;
            else if (A && B && E && !C)
                n = 8;
            else if (A && B && C && !E)
                n = 9;
            else if (B && C && E && !A)
                n = 10;
            else if (A && B && C && E)
                n = 11;
            else if (C && !A && !B && !E)
                n = 12;
            else if (E && !A && !B && !C)
                n = 13;
            else if (A && !B && !C && !E)
                n = 14;
            else if (B && !A && !C && !E)
                n = 15;
            // The chain covers all fifteen combinations with at least one neighbour; a lone road
            // cell keeps 0 and gets no piece.
            if (n) put(lib.roads, n, Floors, 0, static_cast<float>(i), static_cast<float>(j), 0, 0);
        }
    // Wall pass.
    for (int i = 0; i < sg.W; ++i)
        for (int j = 0; j < sg.H; ++j) {
            // Neighbours are named by where they lie on screen: i - 1 is lower left, j - 1 upper
            // left, i + 1 upper right, j + 1 lower right. Diagonal cells are straight up, down,
            // left and right.
            bool LLv = sg.Void(i - 1, j), ULv = sg.Void(i, j - 1), URv = sg.Void(i + 1, j),
                 LRv = sg.Void(i, j + 1);
            bool upV = sg.Void(i + 1, j - 1), downV = sg.Void(i - 1, j + 1), leftV = sg.Void(i - 1, j - 1),
                 rightV = sg.Void(i + 1, j + 1);
            if (sg.Floor(i, j)) {
                if (!camp) {
                    bool downG = sg.Green(i - 1, j + 1);
                    // The offset is half the step to the neighbour, (-0.64, -0.48) / 2, which puts
                    // the wall on the shared edge. Lower walls are left out when the cell straight
                    // below is green.
                    if (LLv && !downG) wall("MurBG", i, j, -0.32f, -0.24f);
                    if (ULv) wall("MurHG", i, j, -0.32f, 0.24f);
                    if (URv) wall("MurHD", i, j, 0.32f, 0.24f);
                    if (LRv && !downG) wall("MurBD", i, j, 0.32f, -0.24f);
                    // Three empty neighbours round the left tip make an outer corner, moved to
                    // that tip by half a cell's width.
                    if (!sg.Green(i - 1, j) && !sg.Green(i - 1, j - 1) && !sg.Green(i, j - 1))
                        wall("CoinG", i, j, -0.64f, 0);
                    if (!sg.Green(i + 1, j) && !sg.Green(i + 1, j + 1) && !sg.Green(i, j + 1))
                        wall("CoinD", i, j, 0.64f, 0);
                } else {
                    bool downFloor = sg.Floor(i - 1, j + 1);
                    // First match wins, and a corner replaces the cell's edge pieces. The first
                    // four are outer corners; the next two are inner ones, where both side
                    // neighbours are floor but the cell straight above or below is void.
                    if (LLv && leftV && ULv)
                        wall("CoinG", i, j, -0.64f, 0);
                    else if (URv && rightV && LRv)
                        wall("CoinD", i, j, 0.64f, 0);
                    else if (LRv && downV && LLv)
                        wall("CoinB", i, j, 0, 0);
                    else if (ULv && upV && URv)
                        wall("CoinH", i, j, 0, 0);
                    else if (!ULv && upV && !URv)
                        wall("CoinGBD", i, j, 0, 0);
                    else if (!LRv && downV && !LLv)
                        wall("CoinGHD", i, j, 0, 0);
                    else {
                        if (LLv && !downFloor) wall("MurBG", i, j, -0.32f, -0.24f);
                        if (ULv) wall("MurHG", i, j, -0.32f, 0.24f);
                        if (URv) wall("MurHD", i, j, 0.32f, 0.24f);
                        if (LRv && !downFloor) wall("MurBD", i, j, 0.32f, -0.24f);
                    }
                }
            } else {
                // An inner corner: void with floor on three sides. In a dungeon its two pieces
                // share one spot on different layers, one behind the heroes and one in front.
                if (sg.Floor(i + 1, j) && sg.Floor(i + 1, j + 1) && sg.Floor(i, j + 1)) {
                    wall("CoinHD", i, j, 0.64f, 0);
                    wall("CoinBD", i, j, 0.64f, 0);
                }
                if (sg.Floor(i - 1, j) && sg.Floor(i - 1, j - 1) && sg.Floor(i, j - 1)) {
                    wall("CoinHG", i, j, -0.64f, 0);
                    wall("CoinBG", i, j, -0.64f, 0);
                }
            }
        }
    // Stand-in heroes.
    for (int i = 0; i < sg.W; ++i)
        for (int j = 0; j < sg.H; ++j)
            if (sg.At(i, j) == 'H') {
                // Same depth formula as columns and buildings, so heroes and those sort against
                // each other by height on screen.
                float y = 0.48f * static_cast<float>(i - j);
                placed.push_back({Sprites, depth(y), seq++, 0.64f * static_cast<float>(i + j), y, &hero});
            }

    // Compose.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // World to pixels is 100 to 1 with y flipped. The pivot counts from the bottom, hence 1 -
    // pivotY: y 0.48 with pivot 0.25 and height 100 gives a top of -48 - 75 = -123.
    for (const Placed& p : placed) {
        const Canvas& c = p.sprite->canvas;
        float left = p.x * 100 - p.sprite->meta.pivotX * c.Width();
        float top = -p.y * 100 - (1 - p.sprite->meta.pivotY) * c.Height();
        minX = std::min(minX, left), maxX = std::max(maxX, left + c.Width());
        minY = std::min(minY, top), maxY = std::max(maxY, top + c.Height());
    }
    // Must come before the sheet is sized, as the limits still hold their starting values when
    // nothing was placed.
    if (placed.empty()) return;
    // The extra 40 is a margin of 20 on each side, matched by the + 20 in the drawing loop.
    Canvas sheet(static_cast<int>(maxX - minX) + 40, static_cast<int>(maxY - minY) + 40);
    sheet.Fill(camp ? Rgba::Hex(0x000000) : Rgba::Hex(0x0b0b10));
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    // ARTGEN_PREVIEW_LAYER=n keeps one sorting layer only, to see what each contributes.
    const char* only = std::getenv("ARTGEN_PREVIEW_LAYER");
    for (const Placed& p : placed) {
        // The sheet was sized from all the layers, so single-layer sheets line up with the full
        // one. Text that isn't a number reads as 0, which matches no layer and leaves only the
        // background.
        if (only && p.layer != std::atoi(only)) continue;
        const Canvas& c = p.sprite->canvas;
        float left = p.x * 100 - p.sprite->meta.pivotX * c.Width() - minX + 20;
        float top = -p.y * 100 - (1 - p.sprite->meta.pivotY) * c.Height() - minY + 20;
        sheet.Draw(c, static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
    }
    out.Png("Preview/Level" + std::to_string(level), sheet);
}
}  // namespace

ART_PAINTER("dev/stage") {
    for (int level = 0; level < kLevels; ++level) Compose(out, level);
}
