#include "core/SaveKeys.h"

namespace {

std::string SlotKey(int slot, std::string_view suffix) {
    return std::to_string(slot) + std::string(suffix);
}

}  // namespace

std::string SaveKeys::Classe(int slot) {
    return SlotKey(slot, "_Classe");
}
std::string SaveKeys::MaxStage(int slot) {
    return SlotKey(slot, "_MaxStage");
}
std::string SaveKeys::Killed(int slot) {
    return SlotKey(slot, "_killed");
}
std::string SaveKeys::Boss(int slot) {
    return SlotKey(slot, "_Boss");
}
std::string SaveKeys::Dead(int slot) {
    return SlotKey(slot, "_Dead");
}
std::string SaveKeys::Objects(int slot) {
    return SlotKey(slot, "_Objects");
}
std::string SaveKeys::Chests(int slot) {
    return SlotKey(slot, "_Chests");
}
std::string SaveKeys::Experience(int slot) {
    return SlotKey(slot, "_Experience");
}
std::string SaveKeys::TutoShop(int slot) {
    return SlotKey(slot, "_TutoShop");
}
std::string SaveKeys::TutoPickUp(int slot) {
    return SlotKey(slot, "_TutoPickUp");
}

std::array<std::string, 10> SaveKeys::SlotKeys(int slot) {
    return {Classe(slot),  MaxStage(slot), Killed(slot),     Boss(slot),     Dead(slot),
            Objects(slot), Chests(slot),   Experience(slot), TutoShop(slot), TutoPickUp(slot)};
}

std::string SaveKeys::OldStageVersion(int slot, int stage) {
    return std::to_string(slot) + "_" + std::to_string(stage) + "Version";
}
