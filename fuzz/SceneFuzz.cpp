// The deep check of the loaders: arbitrary bytes as one file of a saved slot (the stage, hero,
// inventory, quest or statistics record, or settings.json; the environment variable
// STONECRAWL_SCENE_TARGET names it: stage, player, inventory, quest, stats or settings), and the slot
// continued in a real headless game scene, as "Load Game" does after the title screen's start
// sequence. Whatever the file holds, the game must start and play a few frames, a file it refuses
// must be set aside, and what it then saves must load again without a single complaint. Two game
// scenes per input make this some hundred times slower than the in-process targets (fuzz/*Fuzz.cpp),
// so scripts/fuzz.sh runs it over the corpora only; it reaches what they leave out: a refused stage
// built anew, the frames of play with every manager of the scene, the save sequence as a whole.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "FuzzPlatform.h"
#include "actors/PlayerDatas.h"
#include "core/GlobalDatas.h"
#include "core/GlobalVars.h"
#include "core/SaveFiles.h"
#include "game/GameComponents.h"
#include "game/StageManager.h"
#include "items/InvDatas.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "world/Board.h"
#include "world/QuestDatas.h"
#include "world/StageDatas.h"
#include "world/StartSequence.h"

namespace fs = std::filesystem;

namespace {

enum class Kind { Stage, Player, Inventory, Quest, Stats, Settings };

// The slot continues on stage 2 (its highest), so that is the stage file it reads.
struct Target {
    Kind kind;
    const char* name;
    const char* file;
};
constexpr Target kTargets[] = {
    {Kind::Stage, "stage", "0_Stage_2.dat"},
    {Kind::Player, "player", "0Player.dat"},
    {Kind::Inventory, "inventory", "0Inventory.dat"},
    {Kind::Quest, "quest", "0Quest.dat"},
    {Kind::Stats, "stats", "Stats.dat"},
    {Kind::Settings, "settings", "settings.json"},
};
Target Chosen() {
    const char* name = std::getenv("STONECRAWL_SCENE_TARGET");
    for (const Target& t : kTargets)
        if (name && std::string_view(t.name) == name) return t;
    std::fprintf(stderr,
                 "STONECRAWL_SCENE_TARGET names none of stage, player, inventory, quest, stats, settings\n");
    std::exit(2);
}
const Target kTarget = Chosen();

// Frames of play after the load: the first builds or loads, the rest run the hero and the enemies.
constexpr int kPlayFrames = 6;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", kTarget.file, what.c_str());
    std::abort();
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteText(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct Harness {
    fs::path dir;
    std::unique_ptr<Platform> platform;
    std::map<std::string, std::string> pristine;  // the slot's files as first saved

    Harness() {
        dir = fs::temp_directory_path() / ("stonecrawl-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        RegisterGameComponents();
        platform = std::make_unique<Platform>(fuzz::SmallHeadless(dir.string()));
        // A warrior's new game saved on stage 2 and then on stage 1, with a quest file.
        GlobalVars::Reset();
        StartSequence::Run();
        StartSequence::PrepareNewGame(0);
        GlobalVars::Classe = HeroClass::Warrior;
        StageManager::HasDebugStart = true;
        StageManager::DebugStartStage = 2;
        platform->StartScene("Game");
        for (int i = 0; i < 3; ++i) platform->Frame();
        StageManager::HasDebugStart = false;
        auto* director = StageManager::Running();
        director->StartStage(1);
        director->Save();
        QuestDatas quest;
        quest.QuestNum = 1;
        quest.QuestBoss = "Enemies/Dungeon/SkeletKing";
        if (!Files::WriteAtomic(SaveFiles::Quest(0), quest.Write())) Fault("cannot write the quest file");
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file() && e.path().filename() != "debug.log")
                pristine[e.path().filename().string()] = ReadText(e.path());
        if (!pristine.count(kTarget.file)) Fault("the prepared slot lacks the file");
    }
    ~Harness() {
        platform.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The folder as prepared, with the input in place of the file and an empty log.
    void Restore(const uint8_t* data, size_t size) {
        for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        for (const auto& [name, bytes] : pristine) WriteText(dir / name, bytes);
        WriteText(dir / kTarget.file, std::string(reinterpret_cast<const char*>(data), size));
        Log::Reopen();
    }

    // The title screen's start, then "Load Game" on slot 0, and a few frames of play.
    void Continue() {
        GlobalVars::Reset();
        Settings::Reload();
        StartSequence::Run();
        StartSequence::PrepareContinue(0);
        platform->StartScene("Game");
        for (int i = 0; i < kPlayFrames; ++i) platform->Frame();
        const StageManager* director = StageManager::Running();
        if (!director || !director->Hero()) Fault("no game scene after the load");
        if (director->board->SizeI <= 0 || director->board->SizeJ <= 0) Fault("no stage after the load");
    }

    std::string Log() const { return ReadText(dir / "debug.log"); }
};

Harness& Get() {
    static Harness h;
    return h;
}

// The file the game wrote is its record (the quest file is written only with the quests).
void CheckWritten(const fs::path& path) {
    if (kTarget.kind == Kind::Quest && !fs::exists(path)) return;
    const std::string bytes = ReadText(path);
    const Nrbf::ByteView view(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    std::string error;
    bool ok = true;
    switch (kTarget.kind) {
        case Kind::Stage:
            ok = StageDatas::Read(view, &error).has_value();
            break;
        case Kind::Player:
            ok = PlayerDatas::Read(view, &error).has_value();
            break;
        case Kind::Inventory:
            ok = InvDatas::Read(view, &error).has_value();
            break;
        case Kind::Quest:
            ok = QuestDatas::Read(view, &error).has_value();
            break;
        case Kind::Stats:
            ok = GlobalDatas::Read(view, &error).has_value();
            break;
        case Kind::Settings:
            ok = !bytes.empty() && bytes.front() == '{';
            error = "not a JSON object";
            break;
    }
    if (!ok) Fault("the game wrote a file it cannot read: " + error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Harness& h = Get();
    h.Restore(data, size);
    h.Continue();
    const fs::path path = h.dir / kTarget.file;
    const fs::path aside = h.dir / (std::string(kTarget.file) + ".corrupt");
    // Refused: kept aside, and the name is free for the next save.
    if (fs::exists(aside) && fs::exists(path) && kTarget.kind != Kind::Settings)
        Fault("set aside, but the file is still in place");
    StageManager* director = StageManager::Running();
    if (!director) Fault("no game scene to save");
    director->Save();
    CheckWritten(path);
    // What the game saved from whatever it read loads again without complaint.
    Log::Reopen();
    fs::remove(h.dir / "debug.log");
    h.Continue();
    const std::string log = h.Log();
    if (log.find("eror") != std::string::npos || log.find("unreadable") != std::string::npos)
        Fault("its own save does not load cleanly:\n" + log);
    return 0;
}
