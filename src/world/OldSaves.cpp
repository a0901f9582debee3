#include "world/OldSaves.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>

#include "core/GlobalVars.h"
#include "core/SaveFiles.h"
#include "core/SaveKeys.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "world/StageDatas.h"

namespace {

// Where a conversion stands: the slot being converted, the next old stage number to look at, and
// the highest new stage number written for that slot so far (-1: none).
struct Progress {
    int slot = 0;
    int next = OldSaves::HighestOldStage;
    int highest = -1;
};

Progress ReadProgress() {
    Progress p;
    if (!Settings::HasKey(OldSaves::ProgressKey)) return p;
    const std::string text = Settings::GetString(OldSaves::ProgressKey);
    Progress read;
    char rest = 0;
    // The extra %c catches trailing text: "0 12 30x" yields 4 and is refused. A slot equal to
    // SlotCount and a next one below LowestOldStage are valid, being what is stored after the last
    // slot and the last stage.
    if (std::sscanf(text.c_str(), "%d %d %d%c", &read.slot, &read.next, &read.highest, &rest) == 3 &&
        read.slot >= 0 && read.slot <= SaveFiles::SlotCount && read.next <= OldSaves::HighestOldStage &&
        read.next >= OldSaves::LowestOldStage - 1 && read.highest >= -1)
        return read;
    Log::Write("Convert: progress \"" + text + "\" not understood, starting over");
    return p;
}

void StoreProgress(const Progress& p) {
    Settings::SetString(OldSaves::ProgressKey, std::to_string(p.slot) + " " + std::to_string(p.next) + " " +
                                                   std::to_string(p.highest));
    Settings::Flush();
}

// Old stage o of the slot: rewritten under its new number, or deleted when that fails. Returns the
// new number when a file was written.
std::optional<int> ConvertFile(int slot, int o) {
    const std::string oldName = SaveFiles::Stage(slot, o);
    if (!Files::Exists(oldName)) return std::nullopt;

    std::string error;
    std::optional<StageDatas> stage;
    if (auto bytes = Files::Read(oldName)) {
        // An exception from the parser counts as an unreadable file, so one bad stage does not end
        // the whole conversion.
        try {
            stage = StageDatas::Read(*bytes, &error);
        } catch (const std::exception& e) {
            error = e.what();
        }
    } else {
        error = "cannot be read";
    }

    const int n = OldSaves::NewStageNumber(o);
    const std::string newName = SaveFiles::Stage(slot, n);
    if (stage) {
        OldSaves::ConvertStage(*stage, n);
        // The new file is whole on disk before the old one goes, so a failure loses nothing more than
        // deleting the old file would.
        if (Files::WriteAtomic(newName, stage->Write())) {
            // Negative stages keep their number and so their file name; deleting here would remove
            // the file just written.
            if (newName != oldName) Files::Delete(oldName);
            Log::Write("Convert Stage: " + oldName + " -> " + newName +
                       " - type: " + std::to_string(stage->Type));
            return n;
        }
        error = "the converted stage could not be written";
    }
    Log::Write("Convert Stage eror:\n" + oldName + ": " + (error.empty() ? "unreadable" : error) +
               "\ndeleted");
    Files::Delete(oldName);
    return std::nullopt;
}

}  // namespace

int OldSaves::NewStageNumber(int o) {
    if (o < 0) return o;
    // Blocks of 20 old stages spread to 5 * NbStage new ones, shifted by 5. With NbStage 6, old 19
    // becomes 24 and old 25 becomes 25 + 10 + 5 = 40.
    return o + (5 * GlobalVars::NbStage - 20) * (o / 20) + 5;
}

// Takes a new stage number. Multiples of five use the second set of types: with NbStage 6, stage
// 37 has type 1, stage 40 has 2 + 6 = 8, and -1 and -2 give 12 and 13.
int OldSaves::StageType(int n) {
    if (n == -2) return 2 * GlobalVars::NbStage + 1;
    if (n == -1) return 2 * GlobalVars::NbStage;
    const int biome = (n / 5) % GlobalVars::NbStage;
    return n % 5 != 0 ? biome : biome + GlobalVars::NbStage;
}

int OldSaves::NewEltNb(const std::optional<std::string>& path, int e) {
    if (!path) return e;
    struct Cyclic {
        std::string_view path;
        int period, first;
    };
    // The old number wraps within the period and moves to the type's first number: MurHD 20 gives
    // 19 % 6 + 9 = 10. These ranges must agree with Board::AddWall.
    static constexpr std::array<Cyclic, 6> cyclic = {{
        {"Decors/Textures/Sol", 24, 1},
        {"Decors/Textures/Columns", 4, 1},
        {"Decors/Textures/MurBD", 4, 1},
        {"Decors/Textures/MurBG", 4, 5},
        {"Decors/Textures/MurHD", 6, 9},
        {"Decors/Textures/MurHG", 6, 15},
    }};
    // The corners: one picture each, numbered in this order.
    static constexpr std::array<std::string_view, 10> corners = {
        "Decors/Textures/CoinBD", "Decors/Textures/CoinBG", "Decors/Textures/CoinHD",
        "Decors/Textures/CoinHG", "Decors/Textures/CoinD",  "Decors/Textures/CoinG",
        "Decors/Textures/CoinB",  "Decors/Textures/CoinH",  "Decors/Textures/CoinGBD",
        "Decors/Textures/CoinGHD"};
    for (const Cyclic& c : cyclic)
        if (*path == c.path) return (e - 1) % c.period + c.first;  // remainder keeps the dividend's sign
    // A corner's old number is ignored; CoinD becomes 5 whatever it was. Other paths keep theirs.
    for (size_t k = 0; k < corners.size(); ++k)
        if (*path == corners[k]) return static_cast<int>(k) + 1;
    return e;
}

// n must be the new number, since StageType reads the new numbering. The type is set even when the
// stage has no element list.
void OldSaves::ConvertStage(StageDatas& stage, int n) {
    stage.Type = StageType(n);
    if (!stage.Elements) return;
    for (std::optional<ElementDatas>& element : *stage.Elements)
        if (element) element->EltNb = NewEltNb(element->Path, element->EltNb);
}

bool OldSaves::SavesOfThisVersion(std::string* why) {
    auto because = [why](std::string text) {
        if (why) *why = std::move(text);
        return true;
    };
    // The older version wrote no slot records, nor does a conversion: one standing outweighs even a
    // conversion's progress key, which a damaged store may hold without any conversion behind it.
    for (int s = 0; s < SaveFiles::SlotCount; ++s)
        if (Files::Present(SaveFiles::Slot(s))) return because(SaveFiles::Slot(s) + " stands");
    if (Settings::HasKey(ProgressKey)) return false;
    for (int s = 0; s < SaveFiles::SlotCount; ++s)
        if (Settings::HasKey(SaveKeys::MaxStage(s))) return because(SaveKeys::MaxStage(s) + " is stored");
    // The quest dungeons kept their numbers and types, so only numbered stages tell.
    int agree = 0, disagree = 0;
    for (const std::string& name : Files::List()) {
        for (int s = 0; s < SaveFiles::SlotCount; ++s) {
            const std::optional<int> n = SaveFiles::StageOf(s, name);
            if (!n || *n < 0) continue;
            auto bytes = Files::Read(name);
            if (!bytes) continue;
            std::string error;
            std::optional<StageDatas> stage = StageDatas::Read(*bytes, &error);
            if (!stage) continue;
            ++(stage->Type == StageType(*n) ? agree : disagree);
        }
    }
    if (disagree == 0 && agree > 0)
        return because(std::to_string(agree) + " stage files of today's numbering");
    return false;
}

bool OldSaves::ConvertOldVersion() {
    if (Settings::HasKey(SaveKeys::Version)) return false;
    Progress p = ReadProgress();
    // Resumed values apply to the first slot visited only; the step expression resets them for the
    // next.
    for (; p.slot < SaveFiles::SlotCount; ++p.slot, p.next = HighestOldStage, p.highest = -1) {
        // Going downwards matters: with NbStage at least 4 a non-negative stage moves to a higher
        // number, whose old file has by then been dealt with and is not overwritten.
        for (; p.next >= LowestOldStage; --p.next) {
            auto n = ConvertFile(p.slot, p.next);
            if (!n) continue;
            p.highest = std::max(p.highest, *n);
            StoreProgress({p.slot, p.next - 1, p.highest});
        }
        // Stages -1 and -2 leave highest at -1, so a slot holding nothing else keeps its stored
        // maximum.
        if (p.highest >= 0) {
            Settings::SetInt(SaveKeys::MaxStage(p.slot), p.highest);
            StoreProgress({p.slot + 1, HighestOldStage, -1});
        }
    }
    Settings::DeleteKey(ProgressKey);
    Settings::SetString(SaveKeys::Version, GlobalVars::Version);
    // A failed flush is only logged; the caller still gets true.
    if (!Settings::Flush()) Log::Write("Convert: the settings store was not written");
    return true;
}
