#pragma once
// The director of the game scene. It owns the board (world), the actors on it (actors) and the
// shared sounds, and it alone knows the order of things: build the board, people it, place the hero,
// load the inventory; save settings, statistics, stage, inventory, hero and quests; leave a stage
// and load or build the next. The layers below reach it only through StageDirector.
//
// One class over several files, one concept each:
//   StageManager.cpp     creation, first frame, the per-frame work, quitting
//   StageTransitions.cpp next/previous stage, town and back, restart, deletion
//   StageBuild.cpp       a new stage: board, population, decor, quest entrance, mini-map
//   StageSave.cpp, StageLoad.cpp   the stage file and the save order
//   StageAchievements.cpp          achievement badges
//   StageHooks.cpp       the calls into the hero, inventory, quests, HUD and pause screen
//   StageQuest.cpp       the quest's entrance and goal on the stage; the town actors' screens
//   StageLeave.cpp, StageTexts.cpp  leaving the game scene; the stage's texts in a new language
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actors/Quest.h"
#include "actors/StageActors.h"
#include "core/GameSounds.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "world/Board.h"
#include "world/StageDirector.h"

class GameObject;
class GameUI;
class Inventory;
class PlayerManager;
class PauseMenu;
class Shop;
struct StageDatas;

class StageManager : public Behaviour, public StageDirector {
public:
    COMPONENT(StageManager)
    StageManager();
    ~StageManager() override;

    // The dungeon stage and board position remembered while the hero visits the town.
    int CurrentStage = 0;
    Vec3 CurrentPos;

    // The shop's tutorial was shown (slot key "_TutoShop"); kept here, read at each stage load and
    // written at each save, until the shop holds it itself.
    bool TutoShopDone = false;

    Ref<GameObject> Achiev;
    int AchievTimer = 0;

    // Created with the manager, so that nothing created with the scene ever sees them missing.
    std::unique_ptr<Board> board;
    std::unique_ptr<StageActors> actors;
    GameSounds Sounds;

    // --- Lifecycle (StageManager.cpp) ---
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

    // --- Transitions (StageTransitions.cpp) ---
    void StartStage(int Stage) override;
    void StartPrevious() override;
    void EnterTown() override;
    void LeaveTown() override;
    void RestartStage() override;
    bool TownPortalAllowed() const override;
    void DeleteStage() override;
    void SetPlayerPos(Vec2 Pos);
    // Back to the title or on to the end screen (StageLeave.cpp).
    void LeaveForScene(std::string_view scene) override;
    // The floor items' texts after a language change (StageTexts.cpp).
    void UpdateTexts() override;

    // --- A new stage (StageBuild.cpp) ---
    void InitStage();
    // The decor that is never in the stage file: entry, exit, the camp's actors, the quest entrance,
    // the backdrop; the hero placed on the entry and the fade-in started.
    void InitDecors();

    // --- Stage file and save order (StageSave.cpp, StageLoad.cpp) ---
    // The save sequence below; when a file of it could not be written, a log line and a notice to the
    // player (the files not written keep the previous save).
    void Save() override;
    void Load();
    static int GetSavedInt(std::string_view KeyName);
    StageDatas BuildStageDatas() const;
    // The stage file's name for a slot and stage: "0_Stage_12.dat".
    static std::string StageFileName(int slot, int stage);
    // Loads a stage file. A damaged one (unreadable, another record, a record the board cannot
    // hold) is logged and set aside; the caller then builds the stage anew. Load's first step, public
    // so that the stage fuzz target can load a file without building a stage for every refused one.
    enum class StageFile { Missing, Loaded, Damaged };
    StageFile LoadFromFile(const std::string& file);

    // --- Achievements (StageAchievements.cpp) ---
    void UnlockAchievement(Achievement id) override;
    float BeginFadeOut() override;
    void DisplayAchievement(int badge);

    // --- Quests on the stage and the town actors' screens (StageQuest.cpp) ---
    void CreateQuest() override;
    void DeleteQuest() override;
    Vec2 QuestEntrance() const override;
    bool QuestTaken() const override;
    int QuestDungeon() const override;
    // The scene's quest giver (its object "Quest"), which the director hands to the HUD, the quest
    // screen and the shop when the scene starts; none in a scene without it.
    Quest* QuestGiver() const;
    // The scene's screens the director and the pad's play work with, from the panel frame's registry (none in
    // a scene without them).
    static GameUI* Hud();
    static PauseMenu* PauseScreen();
    static Shop* ShopScreen();

    // --- The running scene's director, as the app and the tests reach it ---
    // The director of the current world, found through its scene graph; none outside a game scene.
    // Callers ask again each time rather than keep it: a scene change or a new game replaces it.
    static StageManager* Running();
    // The stage's hero and his bag (none before the hero is made, or without a bag).
    PlayerManager* Hero() const;
    Inventory* Bag() const;

    void CheckQuest();
    void TownAction(SpriteKind actor) override;

    // --- Debug starts (the stage viewer): a new game begins on this stage instead of stage 0. ---
    static inline bool HasDebugStart = false;
    static inline int DebugStartStage = 0;

private:
    Ref<Quest> quest_;
    // Hands the quest giver to the screens that show it.
    void HandQuest();
    // Hands the stage (the hero, his bag, the board, this director) to every screen of the scene, to
    // the input routing and to the pad's play.
    void HandStage();
    void SaveSequence();
    void FadeAchievement();
    void ResetLists();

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
    void BeginFade(int direction);
};
