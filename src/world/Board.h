#pragma once
// The board of the running stage: its kind, its painted layout turned into the walkability matrix,
// the decor pieces standing on it, the chests, the camp's actors and portals, and the mini-map. The
// hero stands at the world origin and the board moves under him.
//
// The board knows nothing of who walks on it: the enemies, floor items and projectiles are the
// actors' (StageActors), the order in which a stage is built, peopled, saved and left is the stage
// manager's. Where a build meets an enemy cell of the layout, it hands the cell to a callback.
//
// One class over several files, one concept each:
//   Board.cpp         lists, removal, the hero's cell, depth sorting of the tall pieces, portals
//   BoardLayout.cpp   pattern choice, special cells, layout pictures, the walkability matrix
//   BoardBuild.cpp    the build passes and the floor, column, road and building pieces
//   BoardWalls.cpp    the wall and corner pass
//   BoardDecor.cpp    entry and exit decor, the camp's actors and portals, the backdrop
//   BoardMiniMap.cpp  the mini-map picture and its fog
//   BoardImages.cpp   the decor picture tables
//   BoardChests.cpp   chests: placing, the stage file's chest records
//   BoardFile.cpp     the board's part of the stage file
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/NrbfIntMatrix.h"
#include "platform/Object.h"

class ChestManager;
class GameObject;
class Image;
class LayoutSampler;
class SpriteAsset;
class SpriteRenderer;
class StageDirector;
struct StageDatas;

// The pieces of a wall, named after the side they face: a wall (Mur) of the low or high edge and
// right or left side, and the corners (Coin). Their names are what the stage file keeps.
enum class Wall {
    MurBD,
    MurBG,
    MurHD,
    MurHG,
    CoinBD,
    CoinBG,
    CoinHD,
    CoinHG,
    CoinD,
    CoinG,
    CoinB,
    CoinH,
    CoinGBD,
    CoinGHD
};

class Board {
public:
    // `owner` is the stage's own scene object: the layout pictures and the backdrop hang under it.
    // `director` runs the stage; the camp's actors it places ask it for their screens. A board made
    // without one (tools, tests of the board alone) places actors that open nothing.
    explicit Board(GameObject* owner);
    Board(GameObject* owner, StageDirector& director);
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    StageDirector* Director() const { return director_; }

    // Entry, exit and guarded-chest cells; (0, 0) means none.
    struct Cells {
        Vec2 StartPos, EndPos, Chest1, Chest2;
        // The corridor end a quest dungeon keeps for its boss (candidate p1 of the shuffle).
        Vec2 QuestBossPos;
    };
    // The decor pieces the hero uses: the entry stairs, the exits, the quest's way in, the camp's
    // portals, and the dungeon backdrop.
    struct Landmarks {
        Ref<GameObject> Stair, EndStage, QuestEntry, Portal, RedPortal, Background;
    };
    // The camp's actors (their SellerManager / SoldatManager components sit on these objects) and
    // the quest giver's ball.
    struct Townsfolk {
        Ref<GameObject> Blacksmith, Healer, Soldat;
        Ref<GameObject> QuestBall;
    };
    // --- Decor pictures, [level][index], level = the stage type ---
    static constexpr int kLevels = 10;
    using ImageTable = std::array<std::vector<std::shared_ptr<SpriteAsset>>, kLevels>;
    struct Images {
        ImageTable Floors, Columns, Walls, Corners, Roads, Buildings;
    };

    Cells cells;
    // The root of everything on the stage; moving it moves the world under the hero.
    GameObject* boardHolder = nullptr;
    Landmarks landmarks;
    Townsfolk townsfolk;

    // --- Layout ---
    Nrbf::IntMatrix Map;  // [SizeI, SizeJ]: 0 blocked, 1 floor, 2 road
    int SizeI = 0, SizeJ = 0;

    // --- What stands on the board ---
    std::vector<Ref<GameObject>> Elements;    // floors, roads, walls, corners
    std::vector<Ref<GameObject>> ColumnList;  // columns and buildings, depth-sorted every frame
    std::vector<Ref<ChestManager>> ChestList;
    // What an opened chest gives (potions, equipment, a trap): the actors fill it in, since the
    // items and the projectiles live above the board.
    std::function<void(ChestManager&)> chestContent;

    // The decor pictures, loaded once (LoadImages).
    Images images;

    // --- Lists and removal (Board.cpp) ---
    // Forgets the lists (their objects stay) and brings the board back under the hero's feet.
    void ResetLists();
    // Removes every piece, chest, camp actor and portal at once, so that the next stage can be built
    // in the same frame. Children of the board for which `keep` answers true (the hero's minions)
    // stay.
    void DeleteBoard(const std::function<bool(GameObject*)>& keep);
    // Moves the board so that the hero stands on cell Pos.
    void SetPlayerPos(Vec2 Pos);
    // Depth order of the columns, buildings and the camp's actors from their height on screen.
    void SortColumns(float halfHeight);
    Rect GetPortalBound() const;
    Rect GetRedPortalBound() const;
    // The exit portal that opens once a boss stage is cleared.
    void AddEndStage();

    GameObject* GetOwner() const { return Owner; }
    // The stage kind: its type (the decor level; quest and camp types above the cycle's) and whether
    // it is a boss stage. ChooseSpecialCells and the stage file set the type, the stage's loader the
    // boss flag.
    int GetLvlType() const { return Type; }
    void SetType(int type) { Type = type; }
    bool IsBoss() const { return Boss; }
    void SetBoss(bool boss) { Boss = boss; }
    Vec3 GetStartPos() const { return {cells.StartPos.x, cells.StartPos.y, 0}; }
    Vec3 GetEndPos() const { return {cells.EndPos.x, cells.EndPos.y, 0}; }
    GameObject* GetBoardHolder() const { return boardHolder; }

    // --- Layout (BoardLayout.cpp) ---
    // Stage kind and the entry, exit and chest cells of stage number `stage`.
    void ChooseSpecialCells(int stage);
    void InitMatrix(int GrilleNb);
    static Vec3 GetSize(const std::vector<SpriteRenderer*>& Renders);
    static Color GetColor(const std::vector<SpriteRenderer*>& Renders, int posI, int posJ);
    int GetMapValue(int i, int j) const;
    // The matrix value under a world point (the hero stands at the origin).
    int GetMapValue(Vec3 Pos) const;
    void SetMapValue(int i, int j, int val);
    template <class T>
    static void Shuffle(std::vector<T>& list);
    // The sprite renderers of the placed layout pictures.
    std::vector<SpriteRenderer*> GridRenderers() const;
    // SizeI and SizeJ from the placed pictures.
    void MeasureMatrix();
    void RemoveGrids();
    int GetGrilleNb() const { return GrilleNb; }
    const std::vector<Ref<GameObject>>& GetGrids() const { return Grids; }
    const std::vector<std::string>& GetLayoutPictures() const { return LayoutPictures; }

    // The stage's own generator, used only to shuffle the entry and exit candidates. Seeded from the
    // clock when the process starts; deterministic runs seed it again.
    static void SeedShuffle(uint64_t seed);
    // A uniform integer in [0, n) from that generator.
    static int ShuffleNext(int n);

    // --- Construction (BoardBuild.cpp, BoardWalls.cpp) ---
    // Builds stage number `stage` from its layout pictures: matrix, floor, columns, roads, buildings,
    // walls and the mini-map's marks. Each enemy cell of the layout (not a guarded chest's, not the
    // exit) is handed to `enemyCell` at the moment the pass reaches it, so the random draws of the
    // build and of the population interleave the same way on every run.
    void BuildLayout(int stage, const std::function<void(int i, int j)>& enemyCell);
    void AddTile(int PosI, int PosJ, bool Basic);
    void AddColumn(int PosI, int PosJ);
    void AddRoad(int PosI, int PosJ, int TileNb);
    void AddBuilding(int PosI, int PosJ);
    void AddWall(Wall piece, float PosI, float Dx, float PosJ, float Dy);
    // The road picture number for a road cell from its four straight neighbours; 0: none.
    int RoadTile(int i, int j) const;
    // A decor piece on the board: picture, sorting layer and order, board-local position.
    GameObject* AddPiece(std::string name, std::shared_ptr<SpriteAsset> sprite, const char* layer, int order,
                         Vec3 position);

    // --- Decor (BoardDecor.cpp) ---
    // The entry (stairs or the camp with its actors and the red portal). `maxStage` opens the level
    // choice once the hero has gone past the first stages of the cycle.
    void PlaceEntryDecor(int maxStage);
    // The exit and its footprint on the matrix; false on stages that have none (boss stages, quest
    // dungeons).
    bool PlaceExitDecor();
    // The dungeon backdrop, and the board moved under the hero at the entry.
    void PlaceBackdrop();

    // --- Mini-map (BoardMiniMap.cpp) ---
    void AddMiniMap(int PosI, int PosJ, int mmType);
    std::shared_ptr<Image> GetMiniMap() const { return MiniMap; }
    const Nrbf::IntMatrix& GetMMAlpha() const { return MMAlpha; }
    // The marks of a stage file (RedrawMiniMap paints them).
    void SetMMAlpha(const Nrbf::IntMatrix& alpha) { MMAlpha = alpha; }
    // Every cell drawn again from MMAlpha alone (after a load).
    void RedrawMiniMap();
    // The hero at cell (row, col) sees the cells nearer than 6: those not yet seen are painted in
    // their colour and marked seen (+ 10). True when any changed (the picture is then marked).
    bool RevealMiniMap(int row, int col);
    // Marks the picture changed; the HUD's mini-map draws it (GetMiniMap()).
    void ShowMiniMap();

    // --- Decor pictures (BoardImages.cpp) ---
    void LoadImages();
    // The picture of a table for the current Type, or null when there is none.
    std::shared_ptr<SpriteAsset> Img(const ImageTable& table, int index) const;

    // --- Chests (BoardChests.cpp) ---
    void AddChest(int ChestType, int PosI, int PosJ, float Dir);
    void SaveChests(StageDatas& data) const;
    void LoadChests(const StageDatas& data);

    // --- Stage file (BoardFile.cpp) ---
    // The pieces, cells, matrix and mini-map marks into a stage record.
    void SaveBoard(StageDatas& data) const;
    // A record's shape checked before anything is built from it; the reason when it is unusable.
    static std::string CheckRecord(const StageDatas& data);
    // The most enemies a stage file may list. A stage the game builds holds at most some sixty (a
    // dungeon board's nine pieces of up to four each, the two generals, the champions and bosses,
    // --busy-fight's twenty): a file listing more is damaged, and would cost every frame dearly.
    static constexpr size_t MaxEnemies = 256;
    // The pieces, cells, matrix and mini-map of a checked record back on the board.
    void LoadBoard(const StageDatas& data);

private:
    GameObject* Owner = nullptr;
    int Type = 0;
    bool Boss = false;
    int GrilleNb = 0;
    std::vector<Ref<GameObject>> Grids;       // the layout pictures, only while a stage is built
    std::vector<std::string> LayoutPictures;  // their resource paths, kept after the build
    int CleanLvl = 24;                        // weight of the plain floor picture in the floor draw
    std::shared_ptr<Image> MiniMap;           // 3 x SizeJ by 3 x SizeI pixels
    Nrbf::IntMatrix MMAlpha;                  // each cell's mark, + 10 once revealed

    void CellPass(const LayoutSampler& sampler, const std::function<void(int, int)>& enemyCell);
    void RoadPass();
    void WallPass(const LayoutSampler& sampler);
    void ExitFootprint();
    // The camp's actor on `obj` is handed the director.
    void HandDirector(GameObject* obj) const;

    StageDirector* director_ = nullptr;
};

template <class T>
void Board::Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        int k = ShuffleNext(n);
        --n;
        std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
}
