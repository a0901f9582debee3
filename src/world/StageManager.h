#pragma once
// The manager of the running stage: the one board of the game scene with everything on it. It turns
// the stage number into a stage kind, builds new stages from their painted layouts, restores visited
// ones from their stage files, moves the board under the hero and runs the transitions between
// stages.
//
// One class over several files, one concept each:
//   StageManager.cpp     creation, first frame, the per-frame work, quitting
//   StageTransitions.cpp next/previous stage, town and back, restart, deletion, hero placement
//   StageLayout.cpp      pattern choice, special cells, layout pictures, the walkability matrix
//   StageBuild.cpp       InitStage and the floor, column, road and building pieces
//   StageWalls.cpp       the wall and corner pass
//   StageDecor.cpp       entry and exit decor, the camp's actors and portals, the backdrop
//   StageMiniMap.cpp     the mini-map picture and its fog
//   StageImages.cpp      the decor picture tables
//   StageSave.cpp, StageLoad.cpp   the stage file
//   StageAchievements.cpp          achievement badges
//   StagePopulation.cpp  enemies, chests, bosses and the actor queries (the actors' side fills it)
//   StageHooks.cpp       the calls into the hero, inventory, quests, HUD and pause screen
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/NrbfIntMatrix.h"
#include "platform/Object.h"

class AudioSource;
class ChestManager;
class Dropped;
class EnemyManager;
class GameObject;
class Image;
class LayoutSampler;
class SpriteAsset;
class Sprite;
class SpriteRenderer;
struct StageDatas;

class StageManager : public Behaviour {
public:
    COMPONENT(StageManager)
    StageManager();
    ~StageManager() override;

    // --- Stage kind ---
    int Type = 0;
    bool Boss = false;

    // The dungeon stage and board position remembered while the hero visits the town.
    int CurrentStage = 0;
    Vec3 CurrentPos;

    // Entry, exit and guarded-chest cells; (0, 0) means none.
    Vec2 StartPos, EndPos, Chest1, Chest2;
    // The corridor end a quest dungeon keeps for its boss (candidate p1 of the shuffle).
    Vec2 QuestBossPos;

    // The root of everything on the stage; moving it moves the world under the hero.
    GameObject* boardHolder = nullptr;
    Ref<GameObject> Stair, EndStage, QuestEntry, Portal, RedPortal, Background;
    // The camp's actors (their SellerManager / SoldatManager components sit on these objects).
    Ref<GameObject> Blacksmith, Healer, Soldat;
    Ref<GameObject> QuestBall;
    Ref<GameObject> Achiev;
    int AchievTimer = 0;

    // Shared sounds, found at creation; any of them may be missing from the scene.
    AudioSource* Music = nullptr;
    AudioSource* Bow = nullptr;
    AudioSource* Electricity = nullptr;
    AudioSource* Fireball = nullptr;
    AudioSource* Magic = nullptr;
    AudioSource* LevelUp = nullptr;
    AudioSource* Earthquake = nullptr;
    std::array<AudioSource*, 3> Punch{};
    std::array<AudioSource*, 3> Sword{};
    std::array<AudioSource*, 2> Chest{};

    Ref<GameObject> TutoPickUp;
    bool TutoOK = false;

    // --- Layout ---
    Nrbf::IntMatrix Map;  // [SizeI, SizeJ]: 0 blocked, 1 floor, 2 road
    int SizeI = 0, SizeJ = 0;
    int GrilleNb = 0;
    std::vector<Ref<GameObject>> Grids;       // the layout pictures, only while a stage is built
    std::vector<std::string> LayoutPictures;  // their resource paths, kept after the build

    // --- What stands on the board ---
    int CleanLvl = 24;                        // weight of the plain floor picture in the floor draw
    std::vector<Ref<GameObject>> Elements;    // floors, roads, walls, corners
    std::vector<Ref<GameObject>> ColumnList;  // columns and buildings, depth-sorted every frame
    std::vector<Ref<EnemyManager>> EnemyList;
    std::vector<Ref<ChestManager>> ChestList;
    std::vector<Ref<Dropped>> DroppedList;
    std::vector<Ref<GameObject>> Projectiles;

    // --- Mini-map ---
    std::shared_ptr<Image> MiniMap;  // 3 x SizeJ by 3 x SizeI pixels
    Nrbf::IntMatrix MMAlpha;         // each cell's mark, + 10 once revealed

    // --- Decor pictures, [level][index], level = Type ---
    static constexpr int kLevels = 10;
    using ImageTable = std::array<std::vector<std::shared_ptr<SpriteAsset>>, kLevels>;
    ImageTable imgFloors, imgColumns, imgWalls, imgCorners, imgRoads, imgBuildings;

    // --- Lifecycle (StageManager.cpp) ---
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

    // --- Transitions (StageTransitions.cpp) ---
    void StartStage(int Stage);
    void StartPrevious();
    void EnterTown();
    void LeaveTown();
    void RestartStage();
    void DeleteStage();
    void SetPlayerPos(Vec2 Pos);
    bool TownPortalAllowed() const;

    int GetLvlType() const { return Type; }
    bool IsBoss() const { return Boss; }
    Vec3 GetStartPos() const { return {StartPos.x, StartPos.y, 0}; }
    Vec3 GetEndPos() const { return {EndPos.x, EndPos.y, 0}; }
    GameObject* GetBoardHolder() const { return boardHolder; }

    // --- Layout (StageLayout.cpp) ---
    void InitMatrix(int GrilleNb);
    static Vec3 GetSize(const std::vector<SpriteRenderer*>& Renders);
    static Color GetColor(const std::vector<SpriteRenderer*>& Renders, int posI, int posJ);
    int GetMapValue(int i, int j) const;
    int GetMapValue(Vec3 Pos) const;
    void SetMapValue(int i, int j, int val);
    template <class T>
    static void Shuffle(std::vector<T>& list);
    // The sprite renderers of the placed layout pictures.
    std::vector<SpriteRenderer*> GridRenderers() const;
    // SizeI and SizeJ from the placed pictures.
    void MeasureMatrix();
    void RemoveGrids();

    // The stage's own generator, used only to shuffle the entry and exit candidates. Seeded from the
    // clock when the process starts; deterministic runs seed it again.
    static void SeedShuffle(uint64_t seed);
    // A uniform integer in [0, n) from that generator.
    static int ShuffleNext(int n);

    // --- Construction (StageBuild.cpp, StageWalls.cpp, StageDecor.cpp) ---
    void InitStage();
    void AddTile(int PosI, int PosJ, bool Basic);
    void AddColumn(int PosI, int PosJ);
    void AddRoad(int PosI, int PosJ, int TileNb);
    void AddBuilding(int PosI, int PosJ);
    void AddWall(std::string_view WallType, float PosI, float Dx, float PosJ, float Dy);
    void InitDecors();
    // The road picture number for a road cell from its four straight neighbours; 0: none.
    int RoadTile(int i, int j) const;

    // --- Mini-map (StageMiniMap.cpp) ---
    void AddMiniMap(int PosI, int PosJ, int mmType);
    std::shared_ptr<Image> GetMiniMap() const { return MiniMap; }
    const Nrbf::IntMatrix& GetMMAlpha() const { return MMAlpha; }
    // Every cell drawn again from MMAlpha alone (after a load).
    void RedrawMiniMap();
    // Uploads the picture and gives it to the HUD's mini-map frame.
    void ShowMiniMap();

    // --- Decor pictures (StageImages.cpp) ---
    void LoadImages();
    // The picture of a table for the current Type, or null when there is none.
    std::shared_ptr<SpriteAsset> Img(const ImageTable& table, int index) const;

    // --- Stage file (StageSave.cpp, StageLoad.cpp) ---
    void Save();
    void Load();
    static int GetSavedInt(std::string_view KeyName);
    StageDatas BuildStageDatas() const;
    // The stage file's name for a slot and stage: "0_Stage_12.dat".
    static std::string StageFileName(int slot, int stage);

    // --- Achievements (StageAchievements.cpp) ---
    void UnlockAchievement(std::string_view id);
    void DisplayAchievement(int Achievement);

    // --- Population (StagePopulation.cpp) ---
    void AddEnemy(int PosI, int PosJ, bool General);
    void AddBoss(int PosI, int PosJ, std::string_view Path);
    void AddChest(int ChestType, int PosI, int PosJ, float Dir);
    void InitEnnemies();
    void AddEndStage();
    // The big chests with their champions, and the bosses, after the wall pass of a build.
    void PlaceGuardians();
    // Enemies and chests of the stage file.
    void SavePopulation(StageDatas& data) const;
    void LoadEnemies(const StageDatas& data);
    void LoadChests(const StageDatas& data);
    // The living enemies back to their start after the hero's death.
    void RestartEnemies();
    const std::vector<Ref<EnemyManager>>& GetEnemyList() const { return EnemyList; }
    Rect GetPortalBound() const;
    Rect GetRedPortalBound() const;
    int AddProjectile(GameObject* Obj);
    // The actor under the touch point (a living enemy, the healer, the blacksmith, the soldier, a
    // closed chest, an item lying on the floor, in that order), or none (StageActors.cpp).
    Sprite* GetCible() const;
    Sprite* GetCible(Vec3 worldPoint) const;
    // Distance from Enemy to the nearest other living enemy, at most 100.
    float GetEnemyMinDist(const EnemyManager* Enemy) const;
    void RemoveEnemy(const EnemyManager* Enemy);

    // --- Floor loot (StageLoot.cpp) ---
    // What a dying enemy leaves at world point Position; rare is the least rarity of an item.
    void DropObject(Vec3 Position, int rare);
    void AddDroppedObj(Dropped* Obj);
    const std::vector<Ref<Dropped>>& GetDroppedList() const { return DroppedList; }
    // Dismisses the pick-up hint.
    void HideTuto();

    // --- Quests on the stage (StageHooks.cpp until the quests land) ---
    void CreateQuest();
    void DeleteQuest();
    void CheckQuest();

    // --- Debug starts (the stage viewer): a new game begins on this stage instead of stage 0. ---
    static inline bool HasDebugStart = false;
    static inline int DebugStartStage = 0;

private:
    // Population helpers (StagePopulation.cpp): within one cell of the entry; an enemy template
    // placed on a cell and initialised.
    bool NearEntry(int PosI, int PosJ) const;
    EnemyManager* PlaceEnemy(const std::string& path, int PosI, int PosJ, bool special);

    // Per-frame pieces (StageManager.cpp).
    void FadeAchievement();
    void SortColumns();

    // Build passes (StageBuild.cpp, StageWalls.cpp).
    void ChooseSpecialCells();
    void CellPass(const LayoutSampler& sampler);
    void RoadPass();
    void WallPass(const LayoutSampler& sampler);
    void ExitFootprint();
    GameObject* AddPiece(std::string name, std::shared_ptr<SpriteAsset> sprite, const char* layer, int order,
                         Vec3 position);
    void ResetLists();
    // After a build or load: the last steps every stage shares.
    void FinishStage();
    // Loads the stage file of GlobalVars::CurrentStage when there is one, else builds it anew.
    void LoadOrBuild();
    bool LoadFromFile(const std::string& file);

    // Calls into the other managers of the scene (StageHooks.cpp).
    void CreateHero();
    void HeroInit();
    void HeroLoad();
    void HeroSave();
    void HeroRestart();
    void HeroInitSkeletPos();
    bool IsMinion(GameObject* obj) const;
    void InventoryLoad();
    void InventorySave();
    std::vector<bool> InventoryTutos() const;
    void SetInventoryTutos(const std::vector<bool>& tutos);
    std::vector<bool> GuiTutos() const;
    void SetGuiTutos(const std::vector<bool>& tutos);
    bool ShopTutoDone() const;
    void SetShopTutoDone(bool done);
    void QuestInit();
    void QuestLoad();
    void QuestSave();
    void QuestCreate();
    int QuestStateValue() const;
    int QuestTypeValue() const;
    int QuestStageValue() const;
    int QuestNumValue() const;
    int LastQuestNum() const;
    std::string QuestBossValue() const;
    Vec2 QuestPosition() const;
    bool PauseMenuOpen() const;
    void OpenPauseMenu();
    GameObject* MiniMapFrame() const;
    void BeginFade(int direction);
};

template <class T>
void StageManager::Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
        int k = ShuffleNext(n);
        --n;
        std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
}
