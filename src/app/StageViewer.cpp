#include "app/StageViewer.h"

#include <algorithm>

#include "actors/PlayerManager.h"
#include "app/RunningStage.h"
#include "core/GlobalVars.h"
#include "game/StageManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Platform.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "ui/Fading.h"
#include "world/Board.h"
#include "world/StageDirector.h"

namespace {
// Enough frames for the first frame's build and one drawn frame after it.
constexpr int kViewerFrames = 3;

// Frames the view once the stage exists: the scene starts faded out, and --overview fits the board.
class StageView : public Behaviour {
public:
    COMPONENT(StageView)
    bool overview = false;

    void Start() override {
        const Board* stage = RunningStage::StageBoard();
        if (!stage || !stage->GetOwner()) return;
        if (auto* fade = stage->GetOwner()->GetComponent<Fading>()) fade->alpha = 0;
        if (overview) FitBoard(*stage);
    }

private:
    static void FitBoard(const Board& stage) {
        GameObject* board = stage.GetBoardHolder();
        Camera* cam = World::Current().MainCamera();
        if (!board || !cam) return;
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (SpriteRenderer* r : board->GetComponentsInChildren<SpriteRenderer>()) {
            Bounds b;
            if (!r->GetBounds(b)) continue;
            minX = std::min(minX, b.Min().x), maxX = std::max(maxX, b.Max().x);
            minY = std::min(minY, b.Min().y), maxY = std::max(maxY, b.Max().y);
        }
        if (minX > maxX) return;
        const float margin = 1.04f;
        float halfH = (maxY - minY) / 2, halfW = (maxX - minX) / 2;
        cam->orthographicSize = std::max(halfH, halfW / std::max(0.1f, cam->Aspect())) * margin;
        cam->gameObject->SetPosition({(minX + maxX) / 2, (minY + maxY) / 2, 0});
    }
};
}  // namespace

void PrepareStageViewer(GameOptions& o) {
    // One seed makes the whole run repeat, the entry/exit shuffle included.
    if (o.platform.seed) Board::SeedShuffle(*o.platform.seed);
    if (!o.language.empty()) GlobalVars::Language = o.language;
    if (!o.newGame) return;
    GlobalVars::Load = false;
    GlobalVars::Slot = o.slot;
    if (o.classe) GlobalVars::Classe = *o.classe;
    GlobalVars::ResetSlotCounters();
    if (o.scene == "Main") o.scene = "Game";
    if (o.level) PlayerManager::DebugStartLevel = *o.level;
    if (o.gold) PlayerManager::DebugStartGold = *o.gold;
    PlayerManager::DebugStartSkills = o.skills;
    if (o.stage) {
        StageManager::HasDebugStart = true;
        StageManager::DebugStartStage = *o.stage;
    }
    if (o.platform.headless && o.platform.frames == 0 && !o.platform.screenshotPath.empty())
        o.platform.frames = kViewerFrames;
}

void AttachStageViewer(Platform& platform, const GameOptions& o) {
    if (!o.newGame) return;
    GameObject* obj = platform.GetWorld().Create("StageView");
    obj->AddComponent<StageView>()->overview = o.overview;
}

void FinishStageViewer(const GameOptions& o) {
    if (o.saveOnExit && RunningStage::Director()) RunningStage::Director()->Save();
}
