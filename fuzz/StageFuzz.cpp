// Feeds arbitrary bytes to the game as a stage file ("0_Stage_7.dat", the highest stage of slot 0)
// and loads it into the board and its actors with the stage manager's own load, then runs a frame
// of game logic on it. One stage manager (with its hero and the decor pictures) serves every input;
// each input's stage is deleted before the next, as leaving a stage does. A file it refuses must be
// set aside whole; a stage it takes must have cells and its entry on them; what the game then saves
// must read as a record the board takes, and load again without a complaint, to the same file. (A
// refused file is not built anew here: building a stage costs far more than loading one, and the
// deep check runs that path.)
#include <memory>
#include <string>

#include "FuzzFolder.h"
#include "FuzzPlatform.h"
#include "core/GlobalVars.h"
#include "core/SaveFiles.h"
#include "game/GameComponents.h"
#include "game/StageManager.h"
#include "platform/GameObject.h"
#include "platform/Platform.h"
#include "platform/World.h"
#include "world/StageDatas.h"
#include "world/StageKind.h"

namespace {
constexpr std::string_view kTarget = "stage";
constexpr int kStage = 7;

struct Harness {
    fuzz::Folder dir{kTarget};
    std::unique_ptr<Platform> platform;
    StageManager* stage = nullptr;

    Harness() {
        RegisterGameComponents();
        platform = std::make_unique<Platform>(fuzz::SmallHeadless(dir.Path().string()));
        GlobalVars::Reset();
        GlobalVars::Load = true;
        GlobalVars::Classe = HeroClass::Warrior;
        stage = World::Current().Create("StageManager")->AddComponent<StageManager>();
        stage->board->LoadImages();
        if (!stage->Hero()) fuzz::Fault(kTarget, "no hero");
    }

    // The folder's stage file loaded as the current stage.
    StageManager::StageFile Load() {
        GlobalVars::Slot = 0;
        GlobalVars::CurrentStage = kStage;
        GlobalVars::MaxStage = kStage;
        stage->board->SetBoss(StageKind::IsBossStage(kStage));
        return stage->LoadFromFile(SaveFiles::Stage(0, kStage));
    }
    // The stage deleted as leaving it does, and its memory released within the input, so that
    // libFuzzer's leak check sees an input give back what it took.
    void Unload() {
        stage->DeleteStage();
        stage->actors->ResetLists();
        stage->board->ResetLists();
        World::Current().EndFrame();
    }
    void Frame() {
        World::Current().RunLogic(1.0f / 30.0f);
        World::Current().EndFrame();
    }
};

Harness& Get() {
    static Harness h;
    return h;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Harness& h = Get();
    const std::string input = fuzz::Bytes(data, size);
    const std::string file = SaveFiles::Stage(0, kStage);
    h.dir.Clear();
    h.dir.Put(file, input);

    const StageManager::StageFile loaded = h.Load();
    struct Unload {
        Harness& h;
        ~Unload() { h.Unload(); }
    } unload{h};
    const std::string log = h.dir.TakeLog();
    const bool refused = loaded == StageManager::StageFile::Damaged;
    if (refused != fuzz::Refused(log, file)) fuzz::Fault(kTarget, "the log and the load disagree:\n" + log);
    fuzz::CheckSetAside(kTarget, h.dir, file, input, refused);
    if (loaded != StageManager::StageFile::Loaded) return 0;
    const Board& board = *h.stage->board;
    if (board.SizeI <= 0 || board.SizeJ <= 0) fuzz::Fault(kTarget, "a stage without cells was taken");
    // The hero starts on the entry: one off the cells stands nowhere and cannot move.
    if (board.cells.StartPos.x < 0 || board.cells.StartPos.x >= static_cast<float>(board.SizeI) ||
        board.cells.StartPos.y < 0 || board.cells.StartPos.y >= static_cast<float>(board.SizeJ))
        fuzz::Fault(kTarget, "a stage whose entry lies off its cells was taken");

    const std::string written = [&] {
        const Nrbf::Bytes bytes = h.stage->BuildStageDatas().Write();
        return std::string(bytes.begin(), bytes.end());
    }();
    h.Frame();

    h.Unload();
    h.dir.Clear();
    h.dir.Put(file, written);
    // Its own save is read, checked by the board and loaded as the input was (the log says why not).
    const StageManager::StageFile reloaded = h.Load();
    const std::string again = h.dir.TakeLog();
    if (reloaded != StageManager::StageFile::Loaded)
        fuzz::Fault(kTarget, "its own save does not load:\n" + again);
    if (fuzz::Complains(again)) fuzz::Fault(kTarget, "its own save does not load cleanly:\n" + again);
    const Nrbf::Bytes bytes = h.stage->BuildStageDatas().Write();
    if (std::string(bytes.begin(), bytes.end()) != written)
        fuzz::Fault(kTarget, "its own save loads as another stage");
    return 0;
}
