#pragma once
// A new game on a real stage with the skills page open in it: skills are raised by tapping the
// page's tabs and "+" buttons with the points the level gave, then used against enemies placed
// around the hero.
#include <functional>
#include <string>
#include <vector>

#include "GameRun.h"
#include "actors/MagicBall.h"
#include "actors/SkeletManager.h"
#include "app/RunningStage.h"
#include "items/Arme.h"
#include "platform/Resources.h"
#include "ui/Button.h"
#include "ui/SkillMenu.h"

class SkillRun : public GameRun {
public:
    SkillRun(const std::string& classe, int level, int stage = 1, uint64_t seed = 3)
        : GameRun(classe, stage, level, seed) {
        page = SkillMenu::Create();
        // Made after the scene started: the director handed the stage to the screens already there.
        page->SetStage(RunningStage::Actors());
        Frames(1);
        // Blows of a fixed strength, so figures can be compared.
        if (Arme* w = RunningStage::Bag()->GetRight()) w->DegatMin = w->DegatMax = 10;
    }

    SkillMenu* page = nullptr;

    // A tap on a widget's centre through the scene's input, then the frames of the input lock.
    void Tap(const Widget* w) {
        const Rect a = w->Area();
        Platform()->AddScriptLine(std::to_string(Time::FrameCount()) + " tap " +
                                  std::to_string(static_cast<int>(a.x + a.width / 2)) + " " +
                                  std::to_string(static_cast<int>(a.y + a.height / 2)));
        Frames(11);
    }
    // Opens the page, raises every skill to `levels` with its buttons, closes it and lets the world
    // run again. Stops when a button the rules hide would be needed.
    void RaiseOnPage(const std::vector<int>& levels) {
        page->Open();
        Frames(1);
        for (int tab = 1; tab <= 4; ++tab) {
            Tap(page->Tabs[static_cast<size_t>(tab - 1)]);
            for (int k = 0; k < 2; ++k) {
                const size_t index = static_cast<size_t>(2 * tab - 2 + k);
                Button* plus = page->Slots[static_cast<size_t>(k)].PlusBtn;
                while (Hero().progress.Spells[index] < levels[index] && plus->Visible()) Tap(plus);
            }
        }
        page->Close();
        Frames(12);
    }

    // The one enemy left, made hard to kill, at a world point (its cell must be walkable).
    EnemyManager* EnemyAt(Vec3 world) {
        EnemyManager* e = NearestEnemy();
        if (!e) return nullptr;
        for (auto& r : Cast().EnemyList)
            if (r && r.get() != e) World::Current().DestroyImmediate(r->gameObject);
        std::erase_if(Cast().EnemyList, [&](const Ref<EnemyManager>& r) { return r.get() != e; });
        e->gameObject->SetPosition(world);
        e->vitals.MaxLife = e->vitals.Life = 20000;
        e->traits.DmgMin = e->traits.DmgMax = 0;
        e->traits.EnemySpeed = 0;  // stays where it is put
        return e;
    }
    // A second enemy beside the first, as a copy of its kind.
    EnemyManager* AnotherEnemy(Vec3 world) {
        EnemyManager* first = NearestEnemy();
        GameObject* o = Resources::Instantiate(first->Path, Stage().boardHolder, {});
        if (!o) return nullptr;
        Cast().Enlist(o);
        auto* e = o->GetComponent<EnemyManager>();
        e->Init(false);
        o->SetPosition(world);
        e->vitals.MaxLife = e->vitals.Life = 20000;
        e->traits.DmgMin = e->traits.DmgMax = 0;
        e->traits.EnemySpeed = 0;  // stays where it is put
        Cast().EnemyList.emplace_back(e);
        return e;
    }
    // The world point of a walkable cell at least `minDist` from the hero with a clear straight
    // line to him.
    Vec3 OpenPoint(float minDist) {
        const StageGrid::Cell h = HeroCell();
        for (int r = 1; r <= 5; ++r)
            for (int di = -r; di <= r; ++di)
                for (int dj = -r; dj <= r; ++dj) {
                    if (std::abs(di) + std::abs(dj) != r) continue;
                    const Vec3 to = CellWorld(h.i + di, h.j + dj);
                    if (to.Length() < minDist || !Walkable(h.i + di, h.j + dj)) continue;
                    bool clear = true;
                    for (int k = 1; k <= 20 && clear; ++k)
                        clear = Stage().GetMapValue(to * (static_cast<float>(k) / 20)) != 0;
                    if (clear) return to;
                }
        return {};
    }
    // Runs frames until `done` holds (true) or `limit` frames have passed (false).
    bool RunUntil(const std::function<bool()>& done, int limit = 150) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    template <typename T>
    int CountOnBoard(const std::function<bool(T*)>& which = {}) const {
        int n = 0;
        for (T* t : Stage().boardHolder->GetComponentsInChildren<T>())
            if (!which || which(t)) ++n;
        return n;
    }
    static bool HasEffect(const EnemyManager* e, const char* name) {
        return e && e->gameObject->Find(name) != nullptr;
    }
};
