#include "app/DebugRuns.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "actors/Arrow.h"
#include "actors/EnemyManager.h"
#include "actors/PlayerManager.h"
#include "actors/StageActors.h"
#include "app/CommandLine.h"
#include "app/RunningStage.h"
#include "core/GlobalVars.h"
#include "platform/App.h"
#include "platform/GameObject.h"
#include "platform/Platform.h"
#include "platform/Process.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/Trig.h"
#include "platform/World.h"
#include "world/Board.h"
#include "world/StageGrid.h"

namespace {
void Invulnerable(PlayerManager& hero) {
    hero.vitals.MaxLife = hero.vitals.Life = 1e12f;
}

// Walks from stage to stage: a few frames on each built stage, then the hero's own transition.
class SoakWalker : public Behaviour {
public:
    COMPONENT(SoakWalker)
    int changes = 0;
    bool stand = false;  // after the last change: stay, for --frames to end the run
    void Update() override {
        PlayerManager* hero = RunningStage::Hero();
        if (!hero || !RunningStage::StageBoard()) return;
        Invulnerable(*hero);
        if (GlobalVars::CurrentStage != stage_) {
            stage_ = GlobalVars::CurrentStage;
            since_ = Time::FrameCount();
            asked_ = false;
            if (done_ > 0 || started_) {
                std::printf("soak %d stage %d rss_mb %.1f\n", done_, stage_,
                            static_cast<double>(Process::ResidentBytes()) / 1048576.0);
                std::fflush(stdout);
            }
            started_ = true;
            if (done_ >= changes && !stand) App::Quit();
            return;
        }
        if (done_ >= changes) return;
        // Long enough on each stage for it to be drawn and its actors to wake.
        if (!asked_ && Time::FrameCount() - since_ >= 12) {
            asked_ = true;
            ++done_;
            hero->NextStage();
        }
    }

private:
    int stage_ = -1000, since_ = 0, done_ = 0;
    bool asked_ = false, started_ = false;
};

// Twenty enemies round the hero, all engaged and unkillable, and arrows kept in flight.
class BusyFight : public Behaviour {
public:
    COMPONENT(BusyFight)
    void Update() override {
        Board* stage = RunningStage::StageBoard();
        PlayerManager* hero = RunningStage::Hero();
        StageActors* cast = RunningStage::Actors();
        if (!stage || !hero || !cast || !stage->boardHolder) return;
        Invulnerable(*hero);
        if (!spawned_ && Time::FrameCount() >= 2) Spawn(*stage, *cast);
        for (auto& e : cast->EnemyList)
            if (e) e->frame.Riposte = true;
        std::erase_if(flying_, [](const Ref<Arrow>& a) { return !a; });
        while (flying_.size() < 12) {
            GameObject* o = Resources::Instantiate("Projectiles/Sprite/Arrow", nullptr, {0, 0.3f, 0});
            Arrow* a = o ? o->GetComponent<Arrow>() : nullptr;
            if (!a) break;
            o->SetParent(stage->boardHolder, true);
            cast->Enlist(o);
            o->SetPosition(hero->gameObject->Position() + Vec3{0, 0.3f, 0});
            const float ang = rng_.Range(0.f, 6.2831853f);
            a->Speed = 3;
            a->Init(hero->gameObject->Position() + Vec3{Trig::Cos(ang) * 4, Trig::Sin(ang) * 4, 0}, 0);
            flying_.emplace_back(a);
        }
    }

private:
    void Spawn(Board& stage, StageActors& cast) {
        spawned_ = true;
        const char* kinds[] = {"Enemies/Dungeon/Zombie", "Enemies/Dungeon/SkeletWarrior",
                               "Enemies/Dungeon/Spider", "Enemies/Dungeon/BowSkel",
                               "Enemies/Dungeon/Viper",  "Enemies/Dungeon/Ghost"};
        const StageGrid::Cell h = StageGrid::HeroCell(stage.boardHolder->Position());
        int placed = 0;
        for (int r = 1; r < 8 && placed < 20; ++r)
            for (int di = -r; di <= r && placed < 20; ++di)
                for (int dj = -r; dj <= r && placed < 20; ++dj) {
                    if (std::max(std::abs(di), std::abs(dj)) != r ||
                        stage.GetMapValue(h.i + di, h.j + dj) == 0)
                        continue;
                    GameObject* o = Resources::Instantiate(
                        kinds[placed % 6], stage.boardHolder,
                        StageGrid::CellPoint(static_cast<float>(h.i + di), static_cast<float>(h.j + dj)));
                    auto* e = o ? o->GetComponent<EnemyManager>() : nullptr;
                    if (!e) continue;
                    cast.Enlist(o);
                    e->Init(false);
                    e->vitals.MaxLife = e->vitals.Life = 1e9f;
                    cast.EnemyList.emplace_back(e);
                    ++placed;
                }
    }
    bool spawned_ = false;
    std::vector<Ref<Arrow>> flying_;
    Rng rng_{9};
};
}  // namespace

void AttachDebugRuns(Platform& platform, const GameOptions& o) {
    if (o.soakStages > 0) {
        GameObject* obj = platform.GetWorld().Create("SoakWalker");
        auto* walker = obj->AddComponent<SoakWalker>();
        walker->changes = o.soakStages;
        walker->stand = o.soakStand;
    }
    if (o.busyFight) platform.GetWorld().Create("BusyFight")->AddComponent<BusyFight>();
}
