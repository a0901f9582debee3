#include "game/StageManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "core/SaveKeys.h"
#include "core/SlotSettings.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "ui/PanelManager.h"
#include "ui/PauseMenu.h"
#include "world/Depth.h"
#include "world/StageKind.h"

namespace {
// The loading sequence goes on past a part that fails; what failed goes to the debug log.
template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        // No stack traces in this build: the message is all there is.
        Log::Write(std::string(what) + " eror:\n" + e.what() + "\n");
    }
}
}  // namespace

StageManager::StageManager() = default;
StageManager::~StageManager() = default;

void StageManager::Awake() {
    // The board and the stage's mediator live as long as the director: every actor is handed the
    // mediator, and reads it through a Ref that empties when the director goes.
    board = std::make_unique<Board>(gameObject, *this);
    actors = std::make_unique<StageActors>(*board, *this, Sounds);
    // The scene's quest giver stands beside the director from the scene's start.
    if (GameObject* giver = World::Current().Find("Quest")) quest_ = giver->GetComponent<Quest>();
    if (quest_) quest_->SetStage(*actors);
    Sounds = GameSounds::Find();
    if (AudioSource* music = Sounds.Music) {
        if (GlobalVars::Music)
            music->Play();
        else
            music->Stop();
    }

    // Every frame counter of the game assumes this rate.
    App::SetVSync(false);
    App::SetTargetFrameRate(Time::kFramesPerSecond);

    if (GlobalVars::Load) {
        // The class names the hero's template folder: a stored value that is no class (a damaged
        // store) is played as the class the slot screen shows for it.
        const std::string stored = Settings::GetString(SaveKeys::Classe(GlobalVars::Slot));
        GlobalVars::Classe = SlotSettings::ReadClasse();
        if (!ParseHeroClass(stored))
            Log::Write("Stage: the slot's class \"" + stored + "\" is no class; playing " +
                       std::string(HeroClassName(GlobalVars::Classe)));
    } else {
        SlotSettings::WriteClasse();
    }
    // The board exists from the start so that nothing created with the scene ever sees it missing.
    board->boardHolder = World::Current().Create("Board");
    CreateHero();
}

void StageManager::Start() {
    // Every screen of the scene has woken by now.
    HandQuest();
    HandStage();
    board->LoadImages();
    if (!board->boardHolder || !board->boardHolder->IsAlive())
        board->boardHolder = World::Current().Create("Board");

    if (!GlobalVars::Load) {
        int first = HasDebugStart ? DebugStartStage : 0;
        GlobalVars::MaxStage = std::max(0, first);
        GlobalVars::CurrentStage = first;
        HeroInit();
        QuestInit();
        InitStage();
        Save();
        return;
    }

    GlobalVars::MaxStage = SlotSettings::ReadMaxStage();
    GlobalVars::CurrentStage = GlobalVars::MaxStage;
    // The slot's six counters into GlobalVars, and the two tutorial flags: once per continued game.
    const SlotTutos tutos = SlotSettings::ReadSlotKeys();
    SetShopTutoDone(tutos.TutoShop);
    actors->TutoOK = tutos.TutoPickUp;
    Guarded("Load Sprite", [this] { HeroLoad(); });
    Guarded("Load Inventory", [this] { InventoryLoad(); });
    Guarded("Load Quest", [this] { QuestLoad(); });
    Guarded("Load Stage", [this] {
        // The game never resumes on a boss stage: it goes back to the stage before, near its exit.
        if (StageKind::IsBossStage(GlobalVars::CurrentStage)) {
            GlobalVars::CurrentStage -= 1;
            Load();
            SetPlayerPos({board->cells.EndPos.x, board->cells.EndPos.y + 2});
        } else {
            Load();
        }
    });
}

void StageManager::Update() {
    if (!GlobalVars::CountDownPause()) return;
    FadeAchievement();
    board->SortColumns(Camera::Main().HalfHeight());
    // The hero keeps the orders of his parts and effects (he stands at the view's centre, in the band
    // of height 0); he takes the depth of his feet among the board's other sprites.
    if (PlayerManager* hero = Hero()) Depth::Mark(hero->gameObject, hero->gameObject->Position().y);
    if (board->townsfolk.QuestBall) board->townsfolk.QuestBall->SetActive(QuestStateValue() >= 0);
    CheckQuest();
}

void StageManager::OnApplicationQuit() {
    // A window closed or a system quit ends the loop right after this: whatever screen is up, what was
    // played since the last save would be lost, so save now. The pause screen is opened first, so a
    // quit that the system does not carry out comes back to the game paused.
    // The pause screen's Quit saved just before it asked the app to end.
    const PauseMenu* pause = PauseScreen();
    if (pause && pause->Quitting()) return;
    if (pause && !PauseMenuOpen()) OpenPauseMenu();
    Save();
}

void StageManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    // A phone may freeze or kill the app at any moment once it is in the background: what was played
    // since the last save would be lost, so save now, whatever screen is up, and come back paused.
    if (PauseScreen() && !PauseMenuOpen()) OpenPauseMenu();
    Save();
}
