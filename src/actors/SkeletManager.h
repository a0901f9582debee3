#pragma once
// A minion of the necromancer: a skeleton (object "Skelet") or the golem. It follows the hero from
// stage to stage, wanders around him while nothing threatens him, fights the enemies nearest to
// him, can be hurt and frozen, and leaves a fading corpse when it dies. Its strength follows the
// hero's skill levels, read once when it is summoned.
//
//   SkeletManager.cpp   data, hits taken, freezing, death
//   SkeletBehaviour.cpp the first frame, the frame (leash, wandering, targets, walking, sliding),
//                       its blows
#include <string>

#include "actors/DamageKind.h"
#include "actors/OnStage.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "world/Sprite.h"

class Animator;
class EnemyManager;
class BoxCollider;
class GameObject;
class SpriteRenderer;

class SkeletManager : public Sprite, public OnStage {
public:
    COMPONENT(SkeletManager)
    // The template's life (a skeleton's or the golem's, before its skill raises it).
    float EnemyLife = 100;
    float MaxLife = 100;
    float Life = 100;
    bool Dead = false;
    Ref<EnemyManager> Cible;
    // Frames since it died (its corpse fades, then goes); the idle wander's frame count, a new point
    // near the hero (IdleDest) drawn every 60 frames.
    int Timer = 0;
    int Idle = 0;
    Vec3 IdleDest;

    SkeletManager();
    void Describe(Fields& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- Behaviour (SkeletBehaviour.cpp) ---
    void Play(const std::string& State);
    // The enemy to fight: the current target while it is an enemy, else the living enemy nearest to
    // the hero within DistDetect of him (minions defend the hero rather than hunt).
    EnemyManager* GetCible();
    void Move();
    bool MoveToDest(Vec3 Dest);
    // Animation events.
    void Strike();
    void AttackEnd();
    float CalculDegats() const;

    bool Touched(float degats, EnemyManager* Attacker, DamageKind MagicType);
    void Freeze(float Degats, int Level);
    void Dying();
    void Dismiss();
    // Its skill level: the hero's skeleton skill for a skeleton, his golem skill for the golem.
    int SkillLevel() const;
    // A skeleton rather than the golem, as its template's name says.
    bool IsSkeleton() const { return skeleton_; }
    Vec3 GetCiblePos() const { return {0, 0.2f, 0}; }
    ::Bounds GetBounds() const;
    bool IsDead() const { return Dead; }
    float GetLife() const { return Life; }
    float GetMaxLife() const { return MaxLife; }
    void SetCible(EnemyManager* e);

private:
    // The template's figures.
    float DistDetect = 3;
    float DistAttack = 0.5f;
    float EnemySpeed = 5;
    float DmgMin = 2, DmgMax = 3;
    int Cadence = 25;
    SpriteRenderer* Renderer = nullptr;
    Ref<GameObject> Shadow, Aura;
    Animator* Anim = nullptr;
    bool Hit = false, Attack = false;
    // The freezing, poisoning and shock it suffers (counted down as it plays).
    int Ice = 0, Poison = 0, Lightning = 0;

    void Effect(const char* path);
    void DeadFrame();
    void Face(Vec3 v, const char* action);
    // Leaves the hero's lists (its corpse is about to go).
    void LeaveHero();
    bool skeleton_ = false;
};
