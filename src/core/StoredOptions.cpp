#include "core/StoredOptions.h"

#include "core/GlobalVars.h"
#include "core/SaveKeys.h"
#include "platform/Settings.h"

namespace StoredOptions {

void Read() {
    if (Settings::HasKey(SaveKeys::Sound))
        GlobalVars::Music = GlobalVars::Effects = Settings::GetInt(SaveKeys::Sound) != 0;
    if (Settings::HasKey(SaveKeys::Effects)) GlobalVars::Effects = Settings::GetInt(SaveKeys::Effects) != 0;
    if (Settings::HasKey(SaveKeys::Music)) GlobalVars::Music = Settings::GetInt(SaveKeys::Music) != 0;
    if (Settings::HasKey(SaveKeys::Language)) GlobalVars::Language = Settings::GetString(SaveKeys::Language);
}

}  // namespace StoredOptions
