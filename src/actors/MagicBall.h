#pragma once
// A ball: the hero's fire, ice, mana and holy balls and fire wave (friend, hurt the enemies they
// touch), and the enemies' fire, ice, lava and poison balls (hurt the hero or a minion).
#include <vector>

#include "actors/DamageKind.h"
#include "actors/OnStage.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

class EnemyManager;

// The ball a template names in its "Type": how it is reckoned, whom it hurts and with what.
enum class BallKind { FireBall, IceBall, ManaBall, HolyBall, FireWave, LavaBall, Poison };

class MagicBall : public Behaviour, public OnStage {
public:
    COMPONENT(MagicBall)
    Vec3 Pas;
    int Speed = 10;
    bool Friend = true;
    std::vector<Ref<EnemyManager>> Enemies;
    bool Wall = false;
    BallKind Type = BallKind::FireBall;
    float Degats = 0;

    void Describe(Fields& f) override;
    virtual void Init(Vec3 Dest);
    virtual void InitEnemy(Vec3 Dest, EnemyManager* Attacker);
    void Update() override;
    void OnDestroy() override;

private:
    void Launch(Vec3 Dest);
    // Hands the ball's damage to an enemy the way its kind does it.
    void Hurt(EnemyManager* e) const;
    DamageKind Element() const;
};
