#pragma once
// An arrow: the archer's (friend, strikes the enemies it touches) or an enemy archer's (touches the
// hero or his minions and lets its shooter strike).
#include <vector>

#include "actors/OnStage.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

class EnemyManager;

class Arrow : public Behaviour, public OnStage {
public:
    COMPONENT(Arrow)
    Vec3 Pas;
    int Speed = 15;
    bool Friend = true;
    std::vector<Ref<EnemyManager>> Enemies;
    int Special = 0;
    Ref<EnemyManager> Attacker;
    bool Wall = false;

    void Describe(Fields& f) override;
    virtual void Init(Vec3 Dest, int special);
    virtual void InitEnemy(Vec3 Dest, EnemyManager* TheAttacker);
    void Update() override;
    void OnDestroy() override;

private:
    void Launch(Vec3 Dest);
};
