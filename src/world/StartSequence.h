#pragma once
// How a run of the game begins and how the front end hands a slot to the game scene. The title
// screen runs Run() when it starts (and the debug starts run it too, so a `--new-game` or
// `--continue` sees the same options, language and statistics a player's launch would).
#include <string>

class StartSequence {
public:
    StartSequence() = delete;

    // The title screen's start, in this order: the conversion of old saves when the store has no
    // "Version"; "Privacy", the older "Sound", "Effects", "Music" and "Language" into GlobalVars (a
    // missing language comes from the system's and is stored and flushed); "Version" stored; the app
    // keeps running in the background; the statistics and achievements of "Stats.dat".
    static void Run();

    // The language a first start picks from the system's preferred locale: "fr", "ru", else "en".
    static std::string FirstLanguage();

    // The title and slot screens' test: a slot is in use once its hero file exists.
    static bool SlotInUse(int slot);
    static bool AnySlotInUse();

    // Before the game scene continues `slot`: the in-memory slot counters, stages and pause at 0 (the
    // stage manager reads them back from the store), Load set.
    static void PrepareContinue(int slot);
    // Before a new game's intro: the slot taken and cleared (SaveCleanUp::NewGame), Load cleared.
    static void PrepareNewGame(int slot);
};
