#pragma once
// A lightning bolt: it zig-zags for 99 frames, turning a quarter left or right every sixth frame,
// and stops at walls. The wizard's bolts hurt enemies (again whenever they re-enter one); an enemy
// bolt hurts the hero once per touch.
#include <vector>

#include "actors/OnStage.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

class EnemyManager;

class Lightning : public Behaviour, public OnStage {
public:
    COMPONENT(Lightning)
    Vec3 Pas;
    int Speed = 6;
    bool Friend = true;
    std::vector<Ref<EnemyManager>> Enemies;
    float Degats = 0;
    int Direction = 1;
    int Timer = 0;
    bool Touched = false;

    void Describe(Fields& f) override;
    virtual void Init(Vec3 Dest);
    virtual void InitEnemy(Vec3 Dest);
    void Update() override;
    void OnDestroy() override;
};
