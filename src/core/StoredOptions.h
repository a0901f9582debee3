#pragma once
// The options the player chose last time, read back from the settings store into GlobalVars: the
// sound and music switches (from the single "Sound" switch of older versions when the two keys are
// missing) and the text language. The title screen reads them when the game starts; a start that
// skips the title (the command line's debug starts) reads them through this.
namespace StoredOptions {
void Read();
}  // namespace StoredOptions
