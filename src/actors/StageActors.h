#pragma once
// Who lives on the board of the running stage: the enemies, the items lying on the floor and the
// projectiles in flight, with the questions the actors ask about them (what is under the finger,
// how far the next enemy stands) and the placing of enemies when a stage is built or loaded. It is
// the stage's mediator: the director (the stage manager) owns it next to the board, makes it with the
// board, itself and the scene's sounds, tells it the hero once he is made, and every actor of the
// stage is handed it when it is created (OnStage). Through it the actors reach the board, the hero
// and his bag, the director and the sounds. It is an Object so that the actors' Refs to it read as
// empty once the director, and it with him, is gone.
//
//   StageActors.cpp  lists, targets under the finger, distances, projectiles
//   Population.cpp   enemies, bosses and guardians; their part of the stage file
//   FloorLoot.cpp    what dying enemies leave on the floor, the pick-up hint
//   ChestLoot.cpp    what opened chests give, their traps
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

class Board;
class ChestManager;
class Inventory;
class PlayerManager;
class StageDirector;
struct GameSounds;
class Dropped;
class EnemyManager;
class GameObject;
class Sprite;
struct StageDatas;
namespace Loot {
struct Plan;
}

class StageActors : public Object {
public:
    StageActors(Board& board, StageDirector& director, GameSounds& sounds);
    ~StageActors() override;
    StageActors(const StageActors&) = delete;
    StageActors& operator=(const StageActors&) = delete;

    Board& board;
    StageDirector& Director() const { return director_; }
    GameSounds& Sounds() const { return sounds_; }
    // The hero, once the director made him and told him this stage (null before, and once he is gone).
    PlayerManager* Hero() const { return hero_.get(); }
    // The hero's bag; null without a hero or without a bag.
    Inventory* Bag() const;
    // Records the hero and hands him this stage.
    void SetHero(PlayerManager* hero);
    // The hero's level, 1 without a hero.
    int HeroLevel() const;
    // The stage level combat values scale with: the stage number, or the hero's level + 2 in the
    // quest dungeons.
    int StageLevel() const;
    // A template's instance at a world point, child of the board, every actor on it handed this
    // stage.
    GameObject* OnBoard(const char* path, Vec3 world);
    // Hands this stage to every actor on `obj` and its children (a spawn made otherwise).
    void Enlist(GameObject* obj);

    std::vector<Ref<EnemyManager>> EnemyList;
    std::vector<Ref<Dropped>> DroppedList;
    std::vector<Ref<GameObject>> Projectiles;

    // The pick-up hint shown with the first equipment drop, and whether it was dismissed for good.
    Ref<GameObject> TutoPickUp;
    bool TutoOK = false;

    // --- Lists (StageActors.cpp) ---
    // Forgets the lists; their objects are children of the board and go with it.
    void ResetLists();
    // Removes the projectiles at once and forgets the rest (the board's sweep removes them).
    void DeleteActors();
    const std::vector<Ref<EnemyManager>>& GetEnemyList() const { return EnemyList; }
    const std::vector<Ref<Dropped>>& GetDroppedList() const { return DroppedList; }
    int AddProjectile(GameObject* Obj);
    // The actor under the touch point (a living enemy, the healer, the blacksmith, the soldier, a
    // closed chest, an item lying on the floor, in that order), or none.
    Sprite* GetCible() const;
    Sprite* GetCible(Vec3 worldPoint) const;
    // Distance from Enemy to the nearest other living enemy, at most 100.
    float GetEnemyMinDist(const EnemyManager* Enemy) const;
    void RemoveEnemy(const EnemyManager* Enemy);
    // An item leaves the floor (picked up, bought back, destroyed).
    void RemoveDropped(const Dropped* item);

    // --- Population (Population.cpp) ---
    void AddEnemy(int PosI, int PosJ, bool General);
    // A boss from its template; an empty path takes the stage's own boss (the quest's in a quest
    // dungeon, `questBoss`).
    void AddBoss(int PosI, int PosJ, std::string_view Path, std::string_view questBoss = {});
    // The big chests with their champions, and the bosses, after the wall pass of a build. In a quest
    // dungeon `lastQuest` calls the three bosses of the last quest; `questBoss` is the quest's boss.
    void PlaceGuardians(bool lastQuest, const std::string& questBoss);
    // A camp behind the hero fills up with fresh enemies from its layout.
    void InitEnnemies();
    void SaveEnemies(StageDatas& data) const;
    void LoadEnemies(const StageDatas& data);
    // The living enemies back to their start after the hero's death.
    void RestartEnemies();

    // --- Floor loot (FloorLoot.cpp) ---
    // What a dying enemy leaves at world point Position; rare is the least rarity of an item.
    void DropObject(Vec3 Position, int rare);
    void AddDroppedObj(Dropped* Obj);
    // Dismisses the pick-up hint.
    void HideTuto();
    // Every item lying on the floor, and the pick-up hint when it shows, written again in the
    // current language (after a language change).
    void UpdateTexts();

    // --- Chests (ChestLoot.cpp) ---
    // An opened chest's content (the board's chestContent).
    void OpenChest(ChestManager& chest);
    // A small chest's trap at world point `at`: t from 0 to 9 picks the fire ball, ice ring or
    // lightning ring.
    void ChestTrap(Vec3 at, int t);

private:
    void ShowPickUpHint(Vec3 Position);
    // The plan's potions, gold and equipment on the floor around `from`, in the floor list.
    void PlaceLoot(const Loot::Plan& plan, Vec3 from);
    // Within one cell of the entry.
    bool NearEntry(int PosI, int PosJ) const;
    // An enemy template placed on a cell and initialised.
    EnemyManager* PlaceEnemy(const std::string& path, int PosI, int PosJ, bool special);

    StageDirector& director_;
    GameSounds& sounds_;
    Ref<PlayerManager> hero_;
};
