#include "core/SaveFiles.h"

#include <charconv>

#include "platform/Files.h"

namespace {

std::string Named(int slot, std::string_view rest) {
    return std::to_string(slot) + std::string(rest);
}

}  // namespace

std::string SaveFiles::Player(int slot) {
    return Named(slot, "Player.dat");
}

std::string SaveFiles::Inventory(int slot) {
    return Named(slot, "Inventory.dat");
}

std::string SaveFiles::Quest(int slot) {
    return Named(slot, "Quest.dat");
}

std::string SaveFiles::Slot(int slot) {
    return Named(slot, "Slot.dat");
}

std::string SaveFiles::Stage(int slot, int stage) {
    return Named(slot, "_Stage_" + std::to_string(stage) + ".dat");
}

std::optional<int> SaveFiles::StageOf(int slot, std::string_view fileName) {
    const std::string prefix = Named(slot, "_Stage_");
    constexpr std::string_view suffix = ".dat";
    if (fileName.size() <= prefix.size() + suffix.size() || !fileName.starts_with(prefix) ||
        !fileName.ends_with(suffix))
        return std::nullopt;
    std::string_view number = fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    int stage = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), stage);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    // Only the spelling Stage() writes counts, so "0_Stage_012.dat" or "0_Stage_+1.dat" are left alone.
    if (std::to_string(stage) != number) return std::nullopt;
    return stage;
}

bool SaveFiles::InUse(int slot) {
    return Files::Present(Player(slot)) || Files::Present(Slot(slot));
}
