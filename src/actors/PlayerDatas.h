/*
 * Carries the hero's state between PlayerManager and the player file: Save fills a record and
 * writes it, Load reads one and copies it back. Values are held here as they come; Load is where
 * they are checked and brought into range.
 */
#pragma once
// The record of the player file (slot + "Player.dat"): the hero's lasting state.
// Class name, member names, their order and their types are the file format: changing any of
// them makes existing files unreadable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/NrbfList.h"
#include "platform/NrbfTypes.h"

struct PlayerDatas {
    bool Dead = false;
    float Life = 0;
    float Mana = 0;
    int32_t AuraType = 0;
    int32_t AttackType = 0;
    int32_t FlecheType = 0;
    int32_t Level = 0;
    int32_t Strength = 0;
    int32_t Intelligence = 0;
    int32_t Dexterity = 0;
    int32_t Vitality = 0;
    int32_t Experience = 0;
    int32_t NextLevel = 0;
    int32_t StartLevel = 0;
    int32_t CaracPoints = 0;
    int32_t MagicPoints = 0;
    // A new record starts with two potions of each sort, not zero.
    int32_t PotionMana = 2;
    int32_t PotionLife = 2;
    int32_t Gold = 0;
    // Eight entries because GetSpells reads indices 0 to 7; Load pads a shorter list with zeros.
    std::optional<Nrbf::List<int32_t>> Spells = Nrbf::List<int32_t>(8, 0);  // null: no skill learned

    static constexpr std::string_view ClassName = "PlayerDatas";
    // Self is deduced, so one list of names serves both a const record and one being filled. A new
    // field needs its visit line here as well as its declaration.
    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("Dead", self.Dead);
        visit("Life", self.Life);
        visit("Mana", self.Mana);
        visit("AuraType", self.AuraType);
        visit("AttackType", self.AttackType);
        visit("FlecheType", self.FlecheType);
        visit("Level", self.Level);
        visit("Strength", self.Strength);
        visit("Intelligence", self.Intelligence);
        visit("Dexterity", self.Dexterity);
        visit("Vitality", self.Vitality);
        visit("Experience", self.Experience);
        visit("NextLevel", self.NextLevel);
        visit("StartLevel", self.StartLevel);
        visit("CaracPoints", self.CaracPoints);
        visit("MagicPoints", self.MagicPoints);
        visit("PotionMana", self.PotionMana);
        visit("PotionLife", self.PotionLife);
        visit("Gold", self.Gold);
        visit("Spells", self.Spells);
    }

    static std::optional<PlayerDatas> Read(Nrbf::ByteView bytes, std::string* error,
                                           const Nrbf::Options& options = {});
    Nrbf::Bytes Write(const Nrbf::Options& options = {}) const;
    // Compares each field; a NaN in Life or Mana makes a record unequal even to itself.
    bool operator==(const PlayerDatas&) const = default;
};
