// Feeds arbitrary bytes to the game as "settings.json" and reads the store: the options and the
// language the start sequence reads, then what continuing reads of each slot (class, highest stage,
// counters, tutorial flags). A store it refuses must be set aside whole; what a save then writes must
// be a JSON object that reads again without a complaint, to the same values. The start sequence itself
// (and the conversion of old saves it may start) is the start target's: with no saves in the folder
// its search for old stage files would cost more than the whole rest of an input.
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "FuzzFolder.h"
#include "core/GlobalVars.h"
#include "core/HeroClass.h"
#include "core/Options.h"
#include "core/SaveFiles.h"
#include "core/SaveKeys.h"
#include "core/SlotSettings.h"
#include "platform/Settings.h"

namespace {
constexpr std::string_view kTarget = "settings";
constexpr std::string_view kStore = "settings.json";

fuzz::Folder& Dir() {
    static fuzz::Folder folder(kTarget);
    return folder;
}

struct SlotRead {
    HeroClass classe;
    int maxStage, killed, boss, dead, objects, chests, experience;
    bool tutoShop, tutoPickUp;
    auto Tie() const {
        return std::tie(classe, maxStage, killed, boss, dead, objects, chests, experience, tutoShop,
                        tutoPickUp);
    }
};

struct StoreRead {
    bool privacy, music, effects;
    std::string language, version;
    std::vector<SlotRead> slots;
    bool operator==(const StoreRead& o) const {
        if (std::tie(privacy, music, effects, language, version) !=
            std::tie(o.privacy, o.music, o.effects, o.language, o.version))
            return false;
        for (size_t s = 0; s < slots.size(); ++s)
            if (slots[s].Tie() != o.slots[s].Tie()) return false;
        return true;
    }
};

// The store of the folder, read as a launch and then each slot's continuing read it.
StoreRead Read() {
    GlobalVars::Reset();
    Settings::Reload();
    // The switches as the start sequence takes them: the older single "Sound" covers both, the two
    // newer keys override it, a missing key keeps the default.
    auto flag = [](std::string_view key, bool& out) {
        if (Settings::HasKey(key)) out = Settings::GetInt(key, 0) == 1;
    };
    StoreRead r{GlobalVars::Privacy,
                GlobalVars::Music,
                GlobalVars::Effects,
                Settings::GetString(SaveKeys::Language, "none"),
                Settings::GetString(SaveKeys::Version, "none"),
                {}};
    flag(SaveKeys::Privacy, r.privacy);
    flag(SaveKeys::Sound, r.music);
    flag(SaveKeys::Sound, r.effects);
    flag(SaveKeys::Effects, r.effects);
    flag(SaveKeys::Music, r.music);
    for (int s = 0; s < SaveFiles::SlotCount; ++s) {
        GlobalVars::Slot = s;
        SlotRead slot{};
        slot.classe = SlotSettings::ReadClasse();
        slot.maxStage = SlotSettings::ReadMaxStage();
        const SlotTutos tutos = SlotSettings::ReadSlotKeys();
        slot.killed = GlobalVars::Killed;
        slot.boss = GlobalVars::Boss;
        slot.dead = GlobalVars::Dead;
        slot.objects = GlobalVars::Objects;
        slot.chests = GlobalVars::Chests;
        slot.experience = GlobalVars::Experience;
        slot.tutoShop = tutos.TutoShop;
        slot.tutoPickUp = tutos.TutoPickUp;
        r.slots.push_back(slot);
    }
    return r;
}

// What saves of the three slots, each played in turn, write of the store, from what was read: the
// store then holds nothing of the input's slot keys but what the game wrote.
void Save(const StoreRead& r) {
    GlobalVars::Music = r.music;
    GlobalVars::Effects = r.effects;
    Options::WriteSound();
    for (int s = 0; s < SaveFiles::SlotCount; ++s) {
        const SlotRead& slot = r.slots[static_cast<size_t>(s)];
        GlobalVars::Slot = s;
        GlobalVars::Classe = slot.classe;
        GlobalVars::MaxStage = slot.maxStage;
        GlobalVars::Killed = slot.killed;
        GlobalVars::Boss = slot.boss;
        GlobalVars::Dead = slot.dead;
        GlobalVars::Objects = slot.objects;
        GlobalVars::Chests = slot.chests;
        GlobalVars::Experience = slot.experience;
        SlotSettings::WriteSlotKeys({slot.tutoShop, slot.tutoPickUp});
    }
    if (!SlotSettings::Flush()) fuzz::Fault(kTarget, "the store could not be written");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Folder& dir = Dir();
    const std::string input = fuzz::Bytes(data, size);
    dir.Clear();
    dir.Put(kStore, input);

    const StoreRead first = Read();
    const std::string log = dir.TakeLog();
    const bool refused = log.rfind("Settings: settings.json is unreadable (", 0) == 0 ||
                         log.find("\nSettings: settings.json is unreadable (") != std::string::npos;
    fuzz::CheckSetAside(kTarget, dir, kStore, input, refused);
    Save(first);
    const std::string written = dir.Get(kStore);
    const nlohmann::json document = nlohmann::json::parse(written, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        fuzz::Fault(kTarget, "the game wrote a store that is no JSON object:\n" + written);

    dir.Remove(std::string(kStore) + ".corrupt");
    const StoreRead second = Read();
    const std::string again = dir.TakeLog();
    if (fuzz::Complains(again)) fuzz::Fault(kTarget, "its own store does not read cleanly:\n" + again);
    if (!(second == first)) fuzz::Fault(kTarget, "its own store reads as other values:\n" + written);
    return 0;
}
