#include "app/DebugStarts.h"

#include <string>

#include "core/GlobalVars.h"
#include "core/SaveKeys.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "world/StartSequence.h"

void RunDebugStart(GameOptions& o) {
    if (!o.newGame && !o.continueGame) return;
    StartSequence::Run();
    // --language is the player's choice, as the title's flags make it: stored, so every screen that
    // reads the stored language at its creation agrees.
    if (!o.language.empty()) {
        GlobalVars::Language = o.language;
        Settings::SetString(SaveKeys::Language, o.language);
        Settings::Flush();
    }
    if (o.newGame) {
        StartSequence::PrepareNewGame(o.slot);
    } else if (!StartSequence::SlotInUse(o.slot)) {
        // Nothing to continue: the title screen would not offer it; a new game is the useful start.
        Log::Write("Continue: slot " + std::to_string(o.slot) + " is empty; a new game begins there");
        if (o.classe) GlobalVars::Classe = *o.classe;
        StartSequence::PrepareNewGame(o.slot);
    } else {
        StartSequence::PrepareContinue(o.slot);
    }
    if (o.scene == "Main") o.scene = "Game";
}
