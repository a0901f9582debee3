#include "world/StageManager.h"

#include <algorithm>
#include <exception>
#include <string>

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
#include "world/StageKind.h"

namespace {
AudioSource* SoundAt(const char* path) {
    GameObject* obj = World::Current().Find(path);
    return obj ? obj->GetComponent<AudioSource>() : nullptr;
}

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
    Music = SoundAt("Sounds");
    Bow = SoundAt("Sounds/Bow");
    Electricity = SoundAt("Sounds/Electricity");
    Fireball = SoundAt("Sounds/Fireball");
    Magic = SoundAt("Sounds/Magic0");
    LevelUp = SoundAt("Sounds/Magic1");
    Earthquake = SoundAt("Sounds/Earthquake");
    Chest = {SoundAt("Sounds/ChestOpen0"), SoundAt("Sounds/ChestOpen1")};
    Punch = {SoundAt("Sounds/Punch0"), SoundAt("Sounds/Punch1"), SoundAt("Sounds/Punch2")};
    Sword = {SoundAt("Sounds/Sword0"), SoundAt("Sounds/Sword1"), SoundAt("Sounds/Sword2")};
    if (Music) {
        if (GlobalVars::Music)
            Music->Play();
        else
            Music->Stop();
    }

    // Every frame counter of the game assumes this rate.
    App::SetVSync(false);
    App::SetTargetFrameRate(Time::kFramesPerSecond);
    GlobalVars::Stage = this;

    if (GlobalVars::Load) {
        // The class names the hero's template folder: a stored value that is no class (a damaged
        // store) is played as the class the slot screen shows for it.
        const std::string stored = Settings::GetString(SaveKeys::Classe(GlobalVars::Slot));
        GlobalVars::Classe = SlotSettings::ReadClasse();
        if (stored != GlobalVars::Classe)
            Log::Write("Stage: the slot's class \"" + stored + "\" is no class; playing " +
                       GlobalVars::Classe);
    } else {
        SlotSettings::WriteClasse();
    }
    // The board exists from the start so that nothing created with the scene ever sees it missing.
    boardHolder = World::Current().Create("Board");
    CreateHero();
}

void StageManager::Start() {
    LoadImages();
    if (!boardHolder || !boardHolder->IsAlive()) boardHolder = World::Current().Create("Board");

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
    Guarded("Load Sprite", [this] { HeroLoad(); });
    Guarded("Load Inventory", [this] { InventoryLoad(); });
    Guarded("Load Quest", [this] { QuestLoad(); });
    Guarded("Load Stage", [this] {
        // The game never resumes on a boss stage: it goes back to the stage before, near its exit.
        if (StageKind::IsBossStage(GlobalVars::CurrentStage)) {
            GlobalVars::CurrentStage -= 1;
            Load();
            SetPlayerPos({EndPos.x, EndPos.y + 2});
        } else {
            Load();
        }
    });
}

void StageManager::Update() {
    if (!GlobalVars::CountDownPause()) return;
    FadeAchievement();
    SortColumns();
    if (QuestBall) QuestBall->SetActive(QuestStateValue() >= 0);
    CheckQuest();
}

void StageManager::SortColumns() {
    const float h = Camera::Main().HalfHeight();
    const float band = 2 * h / 15;
    auto sort = [&](GameObject* obj) {
        auto* r = obj ? obj->GetComponent<SpriteRenderer>() : nullptr;
        if (!r) return;
        float y = obj->Position().y;
        if (y >= h) {
            r->sortingOrder = 1;
        } else if (y <= -h) {
            r->sortingOrder = 30;
        } else {
            // A point exactly on a band border keeps the order it had.
            for (int i = 1; i <= 29; ++i)
                if (h - static_cast<float>(i) * band < y && y < h - static_cast<float>(i - 1) * band) {
                    r->sortingOrder = i;
                    break;
                }
        }
    };
    for (const Ref<GameObject>& obj : ColumnList) sort(obj.get());
    // The camp's three actors stand among the buildings and the hero: they take the same depth rule,
    // or the hero walking past the healer's back would be drawn behind her.
    for (const Ref<GameObject>* actor : {&Blacksmith, &Healer, &Soldat}) sort(actor->get());
}

void StageManager::OnDestroy() {
    if (GlobalVars::Stage == this) GlobalVars::Stage = nullptr;
}

void StageManager::OnApplicationQuit() {
    // With the pause screen open the player is between actions: save. Otherwise stop the game on the
    // pause screen, which saves on its own terms. A scene without a pause screen saves at once.
    if (!GlobalVars::PauseMenu || PauseMenuOpen())
        Save();
    else
        OpenPauseMenu();
}

void StageManager::OnApplicationPause(bool paused) {
    if (paused) OnApplicationQuit();
}
