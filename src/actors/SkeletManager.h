#pragma once
// A minion of the necromancer: a skeleton or the golem. This part holds its data and what enemies
// and projectiles do to it (hits, freezing, death); the summoning, wandering and fighting come with
// the necromancer's skills.
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"
#include "world/Sprite.h"

class EnemyManager;
class BoxCollider;
class GameObject;

class SkeletManager : public Sprite {
public:
    COMPONENT(SkeletManager)
    float DistDetect = 3;
    float DistAttack = 0.5f;
    float EnemySpeed = 5;
    float EnemyLife = 100;
    float DmgMin = 2, DmgMax = 3;
    int Cadence = 25;
    float MaxLife = 100;
    Ref<GameObject> Shadow, Aura;
    Ref<EnemyManager> Cible;
    bool Hit = false, Attack = false, Dead = false;
    float Life = 100;
    int Timer = 0;
    int Idle = 0;
    Vec3 IdleDest;
    int Ice = 0, Poison = 0, Lightning = 0;

    void Describe(Fields& f) override;
    void OnDestroy() override;

    bool Touched(float degats, EnemyManager* Attacker, const std::string& MagicType);
    void Freeze(float Degats, int Level);
    void Dying();
    void Dismiss();
    // Its skill level: the hero's skeleton skill for a skeleton, his golem skill for the golem.
    int SkillLevel() const;
    Vec3 GetCiblePos() const { return {0, 0.2f, 0}; }
    ::Bounds GetBounds() const;
    bool IsDead() const { return Dead; }
    float GetLife() const { return Life; }
    float GetMaxLife() const { return MaxLife; }
    void SetCible(EnemyManager* e);

private:
    void Effect(const char* path);
};
