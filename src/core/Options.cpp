#include "core/Options.h"

#include <string>

#include "core/GlobalVars.h"
#include "core/SaveKeys.h"
#include "platform/Settings.h"

namespace Options {
namespace {
void Store(std::string_view key, bool on) {
    Settings::SetInt(key, on ? 1 : 0);
}
}  // namespace

void WriteSound() {
    Store(SaveKeys::Effects, GlobalVars::Effects);
    Store(SaveKeys::Music, GlobalVars::Music);
}

// Each screen's switch stores only its own key, as a first start's store holds only what was touched.
void SetEffects(bool on) {
    GlobalVars::Effects = on;
    Store(SaveKeys::Effects, on);
    Settings::Flush();
}

void SetMusic(bool on) {
    GlobalVars::Music = on;
    Store(SaveKeys::Music, on);
    Settings::Flush();
}

void SetLanguage(std::string_view code) {
    GlobalVars::Language = std::string(code);
    Settings::SetString(SaveKeys::Language, code);
    Settings::Flush();
}
}  // namespace Options
