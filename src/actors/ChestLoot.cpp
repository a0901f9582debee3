// What an opened chest gives: potions or equipment spilt in front of it, or (small chests) a trap.
#include <cmath>

#include "actors/Lightning.h"
#include "actors/MagicBall.h"
#include "actors/PlayerManager.h"
#include "actors/StageActors.h"
#include "core/GameSounds.h"
#include "core/GlobalVars.h"
#include "items/Dropped.h"
#include "items/LootRolls.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Trig.h"
#include "world/Board.h"
#include "world/ChestManager.h"

namespace {
void PlaySound(AudioSource* s) {
    if (s && GlobalVars::Effects) s->Play();
}
}  // namespace

void StageActors::PlaceLoot(const Loot::Plan& plan, Vec3 from) {
    for (const Loot::Drop& drop : plan.drops) {
        Dropped* item = Loot::Make(drop, from + Vec3{drop.offset.x, drop.offset.y, 0});
        if (!item) continue;
        if (board.boardHolder) item->gameObject->SetParent(board.boardHolder, true);
        AddDroppedObj(item);
    }
}

void StageActors::OpenChest(ChestManager& chest) {
    if (GlobalVars::Effects) PlaySound(sounds_.Chest[static_cast<size_t>(Random::Range(0, 2))]);
    const int heroLevel = HeroLevel();
    Vec3 at = chest.gameObject->Position();
    at.z = 0;
    const Loot::Plan plan =
        Loot::ChestContent(chest.IsBig(), chest.Dir, heroLevel, GlobalVars::CurrentStage, GlobalVars::Classe);
    if (plan.trap) ChestTrap(at, *plan.trap);
    PlaceLoot(plan, at);
}

void StageActors::ChestTrap(Vec3 at, int t) {
    GameSounds* sounds = &sounds_;
    if (t >= 8) {
        // Eight bolts flying out in a ring.
        constexpr float kPi = 3.14159265f;
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4;
            const Vec3 u{Trig::Cos(a), Trig::Sin(a), 0};
            GameObject* obj = OnBoard("Projectiles/Sprite/Lightning", at + u * 0.2f);
            if (auto* bolt = obj ? obj->GetComponent<Lightning>() : nullptr) bolt->InitEnemy(u);
        }
        if (sounds) PlaySound(sounds->Electricity);
    } else if (t >= 5) {
        GameObject* ring = OnBoard("Projectiles/Sprite/IceRing", at);
        const Vec3 where = ring ? ring->Position() : at;
        PlayerManager* hero = Hero();
        if (hero && !hero->Dead && where.Length() < 0.7f) {
            const float b = static_cast<float>(StageLevel());
            hero->Freeze(Random::Range(10 * b, 10 * b + 10), GlobalVars::CurrentStage);
        }
    } else {
        if (sounds) PlaySound(sounds->Fireball);
        GameObject* obj = OnBoard("Projectiles/Sprite/FireBall", at);
        if (auto* ball = obj ? obj->GetComponent<MagicBall>() : nullptr) ball->InitEnemy({0, 0, 0}, nullptr);
    }
}
