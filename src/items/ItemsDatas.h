#pragma once
// One item of the inventory file, equipped or in the bag.
// Class name, member names, their order and their types are the file format: changing any of
// them makes existing files unreadable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NrbfTypes.h"

struct ItemsDatas {
    std::optional<std::string> Type = "";
    std::optional<std::string> Titre = "";
    std::optional<std::string> Special = "";
    std::optional<std::string> Main = "";
    int32_t Price = 0;
    int32_t Rare = 0;
    int32_t Aspect = 0;
    bool Favorite = false;
    int32_t BonusStr = 0;
    int32_t BonusInt = 0;
    int32_t BonusDex = 0;
    int32_t BonusVit = 0;
    int32_t BonusExp = 0;
    int32_t DegatMax = 0;
    int32_t DegatMin = 0;
    int32_t Cadence = 0;
    int32_t BonusMagic = 0;
    int32_t MagicType = 0;
    int32_t BonusSpeed = 0;
    int32_t BonusAtt = 0;
    int32_t VolMana = 0;
    int32_t VolLife = 0;
    std::optional<std::vector<int32_t>> BonusSkill = std::vector<int32_t>(8, 0);  // null: no bonus
    int32_t Defense = 0;
    int32_t BonusDef = 0;
    int32_t DefFire = 0;
    int32_t DefIce = 0;
    int32_t DefLightning = 0;
    int32_t DefPoison = 0;
    int32_t BonusEsq = 0;

    static constexpr std::string_view ClassName = "ItemsDatas";
    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("Type", self.Type);
        visit("Titre", self.Titre);
        visit("Special", self.Special);
        visit("Main", self.Main);
        visit("Price", self.Price);
        visit("Rare", self.Rare);
        visit("Aspect", self.Aspect);
        visit("Favorite", self.Favorite);
        visit("BonusStr", self.BonusStr);
        visit("BonusInt", self.BonusInt);
        visit("BonusDex", self.BonusDex);
        visit("BonusVit", self.BonusVit);
        visit("BonusExp", self.BonusExp);
        visit("DegatMax", self.DegatMax);
        visit("DegatMin", self.DegatMin);
        visit("Cadence", self.Cadence);
        visit("BonusMagic", self.BonusMagic);
        visit("MagicType", self.MagicType);
        visit("BonusSpeed", self.BonusSpeed);
        visit("BonusAtt", self.BonusAtt);
        visit("VolMana", self.VolMana);
        visit("VolLife", self.VolLife);
        visit("BonusSkill", self.BonusSkill);
        visit("Defense", self.Defense);
        visit("BonusDef", self.BonusDef);
        visit("DefFire", self.DefFire);
        visit("DefIce", self.DefIce);
        visit("DefLightning", self.DefLightning);
        visit("DefPoison", self.DefPoison);
        visit("BonusEsq", self.BonusEsq);
    }

    static std::optional<ItemsDatas> Read(Nrbf::ByteView bytes, std::string* error,
                                          const Nrbf::Options& options = {});
    Nrbf::Bytes Write(const Nrbf::Options& options = {}) const;
    bool operator==(const ItemsDatas&) const = default;
};
