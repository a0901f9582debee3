/*
 * Carries one enemy's state between the game and the bytes of a stage file. Members passes each
 * field with its stored name to a visitor, giving Read and Write a single field list to agree on.
 */
#pragma once
// One enemy of a stage file, dead ones included.
// Class name, member names, their order and their types are the file format: changing any of
// them makes existing files unreadable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/NrbfTypes.h"

struct EnemyDatas {
    // An unset string differs from an empty one, and operator== keeps them apart.
    std::optional<std::string> Path;
    float PosX = 0;
    float PosY = 0;
    int32_t Level = 0;
    int32_t AuraType = 0;
    std::optional<std::string> AuraName;
    bool Dead = false;
    int32_t Boss = 0;
    std::optional<std::string> Special;
    std::optional<std::string> SpecialDesc;
    float DmgMin = 0;
    float DmgMax = 0;
    int32_t Cadence = 0;
    float EnemySpeed = 0;
    float MaxLife = 0;
    // The spelling belongs to the file format, as Members stores the field under this name.
    float EnemyStrengh = 0;

    static constexpr std::string_view ClassName = "EnemyDatas";
    // Self is deduced, so the same list serves a const record being written and a mutable one
    // being filled.
    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("Path", self.Path);
        visit("PosX", self.PosX);
        visit("PosY", self.PosY);
        visit("Level", self.Level);
        visit("AuraType", self.AuraType);
        visit("AuraName", self.AuraName);
        visit("Dead", self.Dead);
        visit("Boss", self.Boss);
        visit("Special", self.Special);
        visit("SpecialDesc", self.SpecialDesc);
        visit("DmgMin", self.DmgMin);
        visit("DmgMax", self.DmgMax);
        visit("Cadence", self.Cadence);
        visit("EnemySpeed", self.EnemySpeed);
        visit("MaxLife", self.MaxLife);
        visit("EnemyStrengh", self.EnemyStrengh);
    }

    static std::optional<EnemyDatas> Read(Nrbf::ByteView bytes, std::string* error,
                                          const Nrbf::Options& options = {});
    Nrbf::Bytes Write(const Nrbf::Options& options = {}) const;
    // Compares floats exactly, so a record holding a NaN is not equal to itself.
    bool operator==(const EnemyDatas&) const = default;
};
