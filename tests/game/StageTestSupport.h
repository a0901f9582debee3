#pragma once
// A stage manager (the director, with its board and the actors on it) on a headless platform, with
// stand-in decor pictures and, when a test needs one, its own layout pictures written as text grids.
#include <string>
#include <vector>

#include "game/StageManager.h"
#include "world/StageTestSupport.h"

namespace stagetest {

// A stage manager alone in a headless world (no game scene, no frames run unless a test asks).
class DirectorFixture : public LayoutFixture {
public:
    explicit DirectorFixture(uint64_t seed = 1) : LayoutFixture(seed) {
        GameObject* obj = World::Current().Create("StageManager");
        stage = obj->AddComponent<StageManager>();
        StandInPictures(*stage->board);
    }

    void Build(int stageNumber) {
        GlobalVars::CurrentStage = stageNumber;
        stage->InitStage();
    }

    std::vector<GameObject*> PiecesNamed(const std::string& prefix) const {
        return PiecesOf(*stage->board, prefix);
    }

    StageManager* stage = nullptr;
};

}  // namespace stagetest
