#pragma once
// The hero. He always stands at the world origin; walking moves the stage's board under him. This
// class holds his state and runs his frame (limits, regeneration, cooldowns, portals, following a
// target, walking, attacking, picking up, talking, dying), turns taps into targets, fights (blows,
// arrows, damage taken, potions), progresses (experience, levels, points, gold) and keeps the player
// file. Its operations are spread over PlayerManager*.cpp by concept.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "actors/DamageKind.h"
#include "actors/OnStage.h"
#include "actors/Spell.h"
#include "core/HeroClass.h"
#include "items/ItemOwner.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "world/Sprite.h"
#include "world/StageGrid.h"

class Animator;
class Dropped;
class Inventory;
class StageActors;
class StageDirector;
class EnemyManager;
class SkeletManager;
class GameObject;

class PlayerManager : public Sprite, public ItemOwner, public OnStage {
public:
    COMPONENT(PlayerManager)

    // --- His bag: the director hands it to him (SetBag), and him to it as its owner ---
    void SetBag(Inventory* bag);
    Inventory* Bag() const { return bag_.get(); }

    // --- What the items ask of their owner ---
    int OwnerLevel() const override { return stats.Level; }
    int OwnerStrength() const override { return stats.Strength; }
    int OwnerCaracPoints() const override { return progress.CaracPoints; }
    void EquipmentChanged() override;
    // Zeal is a sword's attack mode: an axe ends it (PlayerSkills.cpp).
    void DeactivateZeal() override;
    void LayOnFloor(Dropped& item) override;
    // The bag closed: the director saves the game.
    void SaveGame() override;

    // The figures of the life and mana bars.
    struct Vitals {
        float Life = 270, Mana = 70;
        float MaxLife = 270, MaxMana = 70;
    };
    // His level and the four attributes the level-up points go to.
    struct Stats {
        int Level = 1, Strength = 7, Intelligence = 7, Dexterity = 7, Vitality = 7;
    };
    // The way to the next level, the points not spent yet and the learned level of each skill.
    struct Progress {
        int Experience = 0, NextLevel = 100, StartLevel = 0;
        int CaracPoints = 0, MagicPoints = 0;
        std::vector<int> Spells = std::vector<int>(8, 0);
    };
    // What he carries besides the bag.
    struct Purse {
        int Gold = 0;
        int PotionMana = 2, PotionLife = 2;
    };
    // The skills switched on: the attack mode, the arrow kind, the aura, and the spell armed for the
    // next action (Spell::None when none).
    struct Modes {
        int AuraType = 0, AttackType = 0, FlecheType = 0;
        Spell CurrentSpell = Spell::None;
    };
    // The effect objects he carries: his shadow, the aura's, and those of the skill being used.
    struct Effects {
        Ref<GameObject> Shadow;
        Ref<GameObject> Aura;
        Ref<GameObject> Effect1, Effect2;
        Ref<GameObject> Effect3;
    };
    // How long he stays frozen and poisoned (counted down as he plays).
    struct Afflictions {
        int Ice = 0, Poison = 0;
    };
    // The skeletons and the golem he raised.
    struct Minions {
        std::vector<Ref<SkeletManager>> SkeletList;
        Ref<SkeletManager> Golem;
    };

    // The template's class, or the game's when the template names none.
    HeroClass Classe = HeroClass::Archer;
    Ref<Sprite> Cible;
    bool Dead = false;
    Vec3 Destination;
    // Cells still to walk to after Destination, in order (a tap on the camp's exit building).
    std::vector<StageGrid::Cell> Route;
    // Standing on a portal he arrived by or already answered: it does not ask again until he steps off.
    bool InPortal = true;
    Vitals vitals;
    Stats stats;
    Progress progress;
    Purse purse;
    Modes modes;
    Effects effects;
    Afflictions afflictions;
    Minions minions;
    // Far beyond anything a played hero reaches; files holding more are brought back to it, so that
    // the figures derived from levels (experience, damage, freezing) cannot overflow.
    static constexpr int MaxLevel = 10000;

    void Describe(Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- Control ---
    bool ManageClick();
    // A tap on the camp's exit building: the hero walks round it to its door.
    bool TapsCampExit(Vec3 point) const;
    void GoToCampExit();
    void NextOnRoute();
    void Move();
    bool MoveToDest(Vec3 Dest);
    static Vec3 Projection(Vec3 Vector, Vec3 Normal, Vec3 Direction);
    EnemyManager* GetSpellCible() const;
    Sprite* GetCible() const { return Cible.get(); }
    void SetCible(EnemyManager* enemy);
    Vec3 GetDestination() const { return Destination; }
    ::Bounds GetBounds() const { return Bounds; }
    bool IsDead() const { return Dead; }
    float GetAcceleration() const { return Acceleration; }
    // The animation state last played ("StopSE", "Walk"...).
    const std::string& GetPlayed() const { return Played; }
    // Fast blows still to strike.
    int GetFast() const { return Fast; }
    void Restart();
    // Effective skill levels: learned level plus the equipment's bonus (the necromancer's skeleton
    // count capped at 5).
    std::array<int, 8> GetSpells() const;
    std::vector<int>& GetOriginSpells() { return progress.Spells; }

    // --- Timed stage changes (fade out, wait, then act) ---
    void ChangeStage(int StageNum);
    void NextStage();
    void PreviousStage();
    void EnterTown();
    void LeaveTown();
    void StartQuest();
    void RestartStage();

    // --- Animation ---
    void Play(std::string State);
    void RePlay();
    void UpdateAnimators();

    // --- Combat ---
    float CalculDegats() const;
    float GetDegatsMin() const;
    float GetDegatsMax() const;
    void Strike(int special, EnemyManager* cible);
    void Shoot();
    void AttackEnd();
    void MagicEnd();
    void Touched(float Degats, EnemyManager* Attacker, DamageKind MagicType);
    void Freeze(float Degats, int level);
    void DrinkLife();
    void DrinkMana();
    void AddLife(float val);

    // --- Progression ---
    void Init();
    void AddExp(int EnemyLvl, bool Double);
    // Debug starts: a new hero brought straight to level L (the --level option).
    void StartAtLevel(int L);
    static inline int DebugStartLevel = 0;
    static inline int DebugStartGold = -1;  // --gold: the new game's purse; -1 keeps the usual start
    // --skills: the levels a new hero buys his skills up to, point by point (empty: none bought).
    static inline std::vector<int> DebugStartSkills;
    // Buys skill points by the skill page's rules until the skills reach `levels`; false, with the
    // reason, at the first point the rules refuse.
    bool RaiseSkillsTo(const std::vector<int>& levels, std::string* why);
    void AddStrength();
    void AddIntelligence();
    void AddDexterity();
    void AddVitality();
    void AddSpellPoint(int Spell);
    void ResetSpells();
    void AddGold(int Val);
    void RemoveGold(int Val) { purse.Gold -= Val; }
    void AddPotionLife();
    void AddPotionMana();
    void AddCaracPoints() { ++progress.CaracPoints; }
    void AddMagicPoints(int Point) { progress.MagicPoints += Point; }
    int GetLevel() const { return stats.Level; }
    int GetStrength() const { return stats.Strength; }
    int GetIntelligence() const { return stats.Intelligence; }
    int GetDexterity() const { return stats.Dexterity; }
    int GetVitality() const { return stats.Vitality; }
    int GetExperience() const { return progress.Experience; }
    int GetNextLevel() const { return progress.NextLevel; }
    int GetStartLevel() const { return progress.StartLevel; }
    int GetCaracPoints() const { return progress.CaracPoints; }
    int GetMagicPoints() const { return progress.MagicPoints; }
    int GetPotionLife() const { return purse.PotionLife; }
    int GetPotionMana() const { return purse.PotionMana; }
    int GetGold() const { return purse.Gold; }
    float GetLife() const { return vitals.Life; }
    float GetMana() const { return vitals.Mana; }
    int GetAuraType() const { return modes.AuraType; }
    int GetAttackType() const { return modes.AttackType; }
    int GetFlecheType() const { return modes.FlecheType; }

    // --- Skills (PlayerSkills.cpp) ---
    // Uses skill Aptitude (0 to 7): switches an attack mode, an arrow kind or an aura on or off, arms
    // a spell for the next action, or summons a minion. Nothing while paused or for a skill of
    // effective level 0.
    void Activate(int Aptitude);
    // The armed spell, or the projectile of a magic attack mode, takes effect: the "Cast" event of
    // the hero's magic and jump animations, relayed by AnimManager.
    void Cast();
    void DeactivateHolySword();
    void DeactivateHolyArrow();
    // The armed spell (Spell::None when none).
    Spell GetCurrentSpell() const { return modes.CurrentSpell; }

    // --- Minions ---
    const std::vector<Ref<SkeletManager>>& GetSkeletList() const { return minions.SkeletList; }
    SkeletManager* GetGolem() const { return minions.Golem.get(); }
    void InitSkeletPos();
    bool IsMinion(const GameObject* obj) const;
    void SkeletDeath(int Index);
    void GolemDeath() { minions.Golem = nullptr; }

    // --- Player file ---
    void Save() const;
    // Reads the slot's player file into the hero; nothing when there is none. Throws when the file
    // exists but cannot be read (the stage's loading sequence logs that and goes on).
    void Load();

private:
    void LevelUp();
    void Stop();
    bool CheckPortals();
    void ActOnTarget();
    void AttackFromHere(EnemyManager* enemy, float m);
    void PickUpOrTalk(Sprite* target);
    // Potions and gold are used up on the spot (true); anything else is not (false).
    bool Consume(Dropped& item);
    void PickUp(Dropped& item, StageActors* cast, StageDirector* stage);
    void Die();
    void FaceTarget(float& sx);
    void PlaceEffect(const char* path);
    void CreateAura();
    // Each member the player file keeps beside the record's member of the same name (PlayerFile.cpp):
    // the one list behind Save and Load.
    template <class Self, class Datas, class Visit>
    static void PairFile(Self& hero, Datas& d, Visit&& visit);
    void ToggleAttack(int mode);
    void ToggleArrow(int kind);
    void ToggleAura(int aura);
    // Arms spell `name` for `cost` mana: false when it cannot be paid or is armed already. With
    // `freshEffects` the preparation effects of the previous spell are removed first.
    bool Arm(Spell spell, float cost, bool freshEffects);
    void SummonSkelet();
    void SummonGolem();
    // The ball of a spell or a magic attack mode, from the hero's hand toward `aim`.
    void ThrowBall(const char* path, Vec3 aim);
    void CastLightning();
    void CastIceRing(int level);
    void DrinkOrPick();
    int MaxDodgeChance() const;
    // Fade out, wait the fade's time, then act.
    void Sequence(std::function<void()> act);

    // --- The frame's own state ---
    float SpriteSpeed = 5;
    float Acceleration = 0;
    int Direction = 0;
    std::string Played = "StopSE";
    bool OutPortal = true;
    ::Bounds Bounds;
    bool Actif = false;
    int ActionNb = 0;
    int Timer = 0;
    int Magic = 0;
    int Fast = 0;
    int AttNum = 0;
    // The animated parts of his body.
    Animator* Chest = nullptr;
    Animator* Foots = nullptr;
    Animator* Head = nullptr;
    Animator* Left = nullptr;
    Animator* Right = nullptr;
    bool started_ = false;
    bool classeFromTemplate_ = false;
    Ref<Inventory> bag_;
};
