#include "actors/ActorComponents.h"

#include "actors/AnimManager.h"
#include "actors/Arrow.h"
#include "actors/EnemyManager.h"
#include "actors/Lightning.h"
#include "actors/MagicBall.h"
#include "actors/PlayerManager.h"
#include "actors/Quest.h"
#include "actors/SkeletManager.h"
#include "items/ItemComponents.h"
#include "platform/Registry.h"

void RegisterActorComponents() {
    RegisterItemComponents();
    Registry::Register<PlayerManager>("PlayerManager");
    Registry::Register<EnemyManager>("EnemyManager");
    Registry::Register<SkeletManager>("SkeletManager");
    Registry::Register<AnimManager>("AnimManager");
    Registry::Register<Arrow>("Arrow");
    Registry::Register<MagicBall>("MagicBall");
    Registry::Register<Lightning>("Lightning");
    Registry::Register<Quest>("Quest");
}
