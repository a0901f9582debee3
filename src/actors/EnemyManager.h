#pragma once
// Every enemy, from the weakest of the first stage to the four bosses: its data, its creation for
// the current stage (levels, champions with their specials, bosses), its behaviour each frame
// (noticing, walking, sliding, attacking, thrown spells, boss actions), the hits it takes and its
// death. Operations are spread over Enemy*.cpp by concept.
#include <string>

#include "actors/DamageKind.h"
#include "actors/EnemyKind.h"
#include "actors/OnStage.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "world/Sprite.h"

class Animator;
class BoxCollider;
class GameObject;
class SpriteRenderer;
struct EnemyDatas;

// The spell a champion casts at its "Cast" event, if any.
enum class EnemyCast { None, IceRing, FireBall, IceBall };

class EnemyManager : public Sprite, public OnStage {
public:
    COMPONENT(EnemyManager)

    // Per kind, from the template; the level and a champion's special raise some of them (Init).
    struct Traits {
        DamageKind MagicType = DamageKind::Plain;
        float DistDetect = 2;
        float DistAttack = 0.5f;
        float EnemySpeed = 4;
        float EnemyLife = 100;
        float DmgMin = 2, DmgMax = 3;
        int Cadence = 25;
    };
    // The figures of its life bar.
    struct Vitals {
        float Life = 100;
        float MaxLife = 100;
    };
    // How strong it stands: its level, common (0), champion (1) or boss (2), the strength its
    // blows are raised by, and its size (champions stand taller).
    struct Rank {
        int Level = 1;
        int Boss = 0;
        float EnemyStrengh = 0;
        float Scale = 1;
    };
    // A champion's or a boss's special: its name and text, its aura's kind and effect picture.
    struct Powers {
        std::string Special;
        std::string SpecialDesc;
        int AuraType = 0;
        std::string AuraName;
    };
    // The effect objects it carries: its shadow and its aura's.
    struct Effects {
        Ref<GameObject> Shadow, Aura;
    };
    // How long it stays frozen, and the count after a lightning hit during which another does
    // nothing (0: none).
    struct Afflictions {
        int Ice = 0;
        int Lightning = 0;
    };
    // Its behaviour's state from frame to frame: hit or attacking, coming for the hero after a blow
    // wherever he stands, the attack cadence's count, the frames stuck in a hit or an attack, the
    // boss actions done and the devil's countdown, and the point it walks to.
    struct Frame {
        bool Hit = false, Attack = false, Riposte = false;
        int Timer = 0;
        int StateCheck = 0;
        int BossAction = 0;
        int Decompte = -1;
        Vec3 CurrentDest;
    };

    Traits traits;
    Vitals vitals;
    Rank rank;
    Powers powers;
    Effects effects;
    Afflictions afflictions;
    Frame frame;
    bool Dead = false;
    // The template it was made from ("Enemies/Dungeon/Zombie"), kept in the stage file.
    std::string Path;

    EnemyManager();
    void Describe(Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- Behaviour (EnemyBehaviour.cpp) ---
    void Play(const std::string& State);
    Sprite* GetCible();
    Vec3 GetCiblePos() const;
    void Move(Vec3 Destination);
    bool MoveToDest(Vec3 Dest);
    static Vec3 Projection(Vec3 Vector, Vec3 Normal, Vec3 Direction);

    // --- Attacks (EnemyAttacks.cpp) ---
    void Strike();
    void Shoot();
    void Cast();
    void AttackEnd();
    void HitEnd();
    void ExecuteAction();
    float CalculDegats() const;

    // --- Creation, damage, death (EnemyLife.cpp) ---
    void Init(bool special);
    bool Touched(float degats, DamageKind type, float fire, float ice, float lightning, float holy);
    void Freeze(float Degats, int level);
    void Dying();
    void Resurrecte();
    void Restart();
    std::string GetDesc() const;
    EnemyDatas Save() const;
    void Load(const EnemyDatas& Enemy);

    bool IsDead() const { return Dead; }
    bool IsBoss() const { return rank.Boss == 2; }
    int GetLevel() const { return rank.Level; }
    float GetMaxLife() const { return vitals.MaxLife; }
    float GetLife() const { return vitals.Life; }
    ::Bounds GetBounds() const;
    void SetCible(Sprite* c) { Cible = c; }
    void SetPath(const std::string& p) { Path = p; }
    // The enemy's name without the "(Clone)" an instance may carry: its kind.
    const std::string& Name() const;
    // The kind its name makes it, read once from the name when it is set up.
    EnemyKind Species() const { return species_; }

private:
    SpriteRenderer* Renderer = nullptr;
    Animator* Anim = nullptr;
    Ref<Sprite> Cible;
    BoxCollider* Collid = nullptr;
    Vec2 CollidSize;

    void DeadFrame();
    void DieInWall();
    void Decide();
    void Face(Vec3 p, const char* action);
    void CreateAura();
    // Takes the special of kChampions[n] (EnemyLife.cpp): its names, aura, spell and damage.
    void BecomeChampion(int n);
    Vec3 EffectOffset() const;
    void Effect(const char* path);
    void SetAllColors(Color c);
    bool started_ = false;
    EnemyKind species_ = EnemyKind::Common;
    EnemyCast cast_ = EnemyCast::None;
};
