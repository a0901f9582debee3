#pragma once
// The game's command line: the platform's options plus the debug starts that make screenshots
// and scenarios quick to reach (they never change what is saved).
#include <optional>
#include <string>
#include <vector>

#include "core/HeroClass.h"
#include "platform/Platform.h"

struct GameOptions {
    PlatformOptions platform;
    std::string scene = "Main";
    bool newGame = false;
    bool continueGame = false;        // --continue: the slot as "Load Game" continues it
    std::optional<HeroClass> classe;  // --class Archer|Warrior|Wizard|Necro
    std::optional<int> stage;         // --stage N
    std::optional<int> level;         // --level L
    std::optional<int> gold;          // --gold G
    std::vector<int> skills;          // --skills a,b,c,d,e,f,g,h (with --new-game)
    int slot = 0;                     // --slot S
    std::string language;             // --language fr|en|ru
    bool overview = false;            // --overview: the whole board scaled to fit
    bool saveOnExit = false;          // --save-on-exit
    int soakStages = 0;               // --soak-stages N (app/DebugRuns.h)
    bool soakStand = false;           // --soak-stand: after the last change, stand until --frames
    bool busyFight = false;           // --busy-fight
    bool bot = false;                 // --bot: the soak bot plays (app/Bot.h)
    int botStages = 0;                // --bot-stages N: end the run after N stage changes
    int botHang = 0;                  // --bot-hang N: frames without a stage change that are a hang
    int saveEvery = 0;                // --save-every N: the game's save sequence every N frames
    bool help = false;
};

// Parses argv; on a bad option returns nullopt and sets *error.
std::optional<GameOptions> ParseCommandLine(const std::vector<std::string>& args, std::string* error);
const char* CommandLineHelp();
