// The start sequence over a data folder that holds saved games, with arbitrary bytes as the settings
// store: a damaged store, an empty one, one of another build, or (the empty input) none at all. What
// the title screen's start does with it (StartSequence::Run) must leave every save file as it was,
// byte for byte: a store says nothing about the saves beside it, so a lost or damaged one is no
// reason to convert, rename or delete them. The one file that may be set aside is the store itself.
//
// The saves are made once, by the game: a warrior of level 15 saved on stage 7 of slot 0 (with a
// quest file) and an archer saved on stage 2 of slot 1, each in a headless game scene.
#include <map>
#include <memory>
#include <string>

#include "FuzzFolder.h"
#include "FuzzPlatform.h"
#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "core/SaveFiles.h"
#include "game/GameComponents.h"
#include "game/StageManager.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "world/Board.h"
#include "world/QuestDatas.h"
#include "world/StartSequence.h"

namespace {
constexpr std::string_view kTarget = "start";
constexpr std::string_view kStore = "settings.json";

struct Harness {
    fuzz::Folder dir{kTarget};
    std::unique_ptr<Platform> platform;
    std::map<std::string, std::string> saves;  // every file of the folder but the store, as saved

    Harness() {
        RegisterGameComponents();
        platform = std::make_unique<Platform>(fuzz::SmallHeadless(dir.Path().string()));
        SaveNewGame(0, HeroClass::Warrior, 7, 15);
        QuestDatas quest;
        quest.QuestNum = 1;
        quest.QuestBoss = "Enemies/Dungeon/SkeletKing";
        if (!Files::WriteAtomic(SaveFiles::Quest(0), quest.Write())) fuzz::Fault(kTarget, "no quest file");
        SaveNewGame(1, HeroClass::Archer, 2, 1);
        platform->StartScene("Main");
        for (int i = 0; i < 2; ++i) platform->Frame();
        saves = dir.Files();
        saves.erase(std::string(kStore));
        for (const std::string& name : {SaveFiles::Player(0), SaveFiles::Stage(0, 7), SaveFiles::Player(1)})
            if (!saves.count(name)) fuzz::Fault(kTarget, "the prepared folder lacks " + name);
    }

    // A new game of that class on `slot`, begun on `stage` at `level`, played a few frames and saved.
    void SaveNewGame(int slot, HeroClass classe, int stage, int level) {
        GlobalVars::Reset();
        Settings::Reload();
        StartSequence::Run();
        StartSequence::PrepareNewGame(slot);
        GlobalVars::Classe = classe;
        StageManager::HasDebugStart = true;
        StageManager::DebugStartStage = stage;
        PlayerManager::DebugStartLevel = level;
        platform->StartScene("Game");
        for (int i = 0; i < 3; ++i) platform->Frame();
        StageManager::HasDebugStart = false;
        PlayerManager::DebugStartLevel = 0;
        StageManager* director = StageManager::Running();
        if (!director) fuzz::Fault(kTarget, "no game scene");
        director->Save();
    }

    // The folder as saved, with the store given (or none), through the start sequence. Only what the
    // input's start changed is put back afterwards: rewriting every save for every input would cost
    // more than the start itself.
    void Start(const std::string* store) {
        dir.TakeLog();
        if (store)
            dir.Put(kStore, *store);
        else
            dir.Remove(kStore);
        GlobalVars::Reset();
        Settings::Reload();
        StartSequence::Run();
        const std::map<std::string, std::string> after = dir.Files();
        Check(store, after);
        for (const auto& [name, bytes] : after)
            if (!saves.count(name)) dir.Remove(name);
    }

    void Check(const std::string* store, const std::map<std::string, std::string>& after) {
        for (const auto& [name, bytes] : saves) {
            auto it = after.find(name);
            if (it == after.end()) fuzz::Fault(kTarget, name + " is gone after the start:\n" + dir.TakeLog());
            if (it->second != bytes)
                fuzz::Fault(kTarget, name + " was changed by the start:\n" + dir.TakeLog());
        }
        for (const auto& [name, bytes] : after) {
            if (name.size() < 8 || name.compare(name.size() - 8, 8, ".corrupt") != 0) continue;
            if (name != std::string(kStore) + ".corrupt" || !store || bytes != *store)
                fuzz::Fault(kTarget, name + " was set aside by the start:\n" + dir.TakeLog());
        }
    }
};

Harness& Get() {
    static Harness h;
    return h;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Harness& h = Get();
    const std::string store = fuzz::Bytes(data, size);
    h.Start(&store);
    // An empty input stands for a store that is lost as well as for one emptied.
    if (store.empty()) h.Start(nullptr);
    return 0;
}
