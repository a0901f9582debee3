// What each item class keeps of its record, loaded, copied to a second item and saved again. The
// fixture gives every kept member a value no other member holds, so a member that is forgotten, or
// read from or written to its neighbour, shows as a wrong value under its own name.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/SaveDirFixture.h"
#include "items/Arme.h"
#include "items/Armor.h"
#include "items/Boots.h"
#include "items/Helmet.h"
#include "items/ItemsDatas.h"
#include "items/Necklace.h"
#include "items/Shield.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace {
using Names = std::vector<std::string>;
using Skills = std::array<int, 8>;

// The record with every member named in `kept` at a value of its own (numbers counting up from 1,
// each text after its member, the skill bonuses from 101 on), the other members as a new record's.
ItemsDatas Distinct(ItemKind kind, const Names& kept) {
    ItemsDatas r;
    // Type is not among the names in `kept`, so the visitor below leaves this value alone.
    r.Type = std::string(ItemKindName(kind));
    int next = 1;
    // Numbers are handed out in the order Members visits, not the order of `kept`, and a skipped
    // member uses none up. If the first three int members visited are kept, skipped and kept, they
    // hold 1, the default and 2.
    ItemsDatas::Members(r, [&](const char* name, auto& member) {
        if (std::find(kept.begin(), kept.end(), name) == kept.end()) return;
        using T = std::decay_t<decltype(member)>;
        // The branches must be `if constexpr`: the lambda is compiled once for each member type,
        // and an assignment meant for another type would not compile.
        if constexpr (std::is_same_v<T, int32_t>)
            member = next++;
        else if constexpr (std::is_same_v<T, bool>)
            member = true;
        else if constexpr (std::is_same_v<T, std::optional<std::string>>)
            member = std::string(name) + " text";
        else
            member = std::vector<int32_t>{101, 102, 103, 104, 105, 106, 107, 108};
    });
    return r;
}

// Each member as its name and its value in words, so that a failing comparison names the member.
std::vector<std::pair<std::string, std::string>> Shown(const ItemsDatas& r) {
    // Null and empty stay apart in the output: a missing text shows as null without quotes and an
    // empty one as a pair of quotes, while an empty array gives no characters at all.
    std::vector<std::pair<std::string, std::string>> out;
    ItemsDatas::Members(r, [&](const char* name, const auto& member) {
        using T = std::decay_t<decltype(member)>;
        std::string value;
        if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, bool>)
            value = std::to_string(member);
        else if constexpr (std::is_same_v<T, std::optional<std::string>>)
            value = member ? "\"" + *member + "\"" : "null";
        else if (!member)
            value = "null";
        else
            for (int32_t v : *member) value += std::to_string(v) + " ";
        out.emplace_back(name, value);
    });
    return out;
}

// Looks up by name what Distinct put into an int member. A name that is no int member gives -1,
// which Distinct never hands out, so a misspelt table entry fails its comparison unless the getter
// itself returns -1.
int Number(const ItemsDatas& r, const std::string& name) {
    int out = -1;
    ItemsDatas::Members(r, [&](const char* n, const auto& member) {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, int32_t>)
            if (name == n) out = member;
    });
    return out;
}

// A record member and the getter through which the game reads it from an item of class Item.
template <class Item>
struct Read {
    // Must be spelt as Members passes it, since Distinct and Number both match on this text.
    const char* name;
    // A getter inherited from a base class fits too, because a pointer to a base's member converts
    // to one of the derived class.
    int (Item::*get)() const;
};

const Read<Dropped> kCommon[] = {
    {"Price", &Dropped::GetPrice},       {"Rare", &Dropped::GetRare},
    {"Aspect", &Dropped::GetAspect},     {"BonusStr", &Dropped::GetBonusStr},
    {"BonusInt", &Dropped::GetBonusInt}, {"BonusDex", &Dropped::GetBonusDex},
    {"BonusVit", &Dropped::GetBonusVit}, {"BonusExp", &Dropped::GetBonusExp},
};

// Each test names an item class and the members it keeps beyond the common ones; the templates
// here build the record and take it through Load, Save and Copy.
class ItemFields : public SaveDirFixture {
protected:
    World world;

    // `skills` reads the skill bonuses of a class that keeps them.
    template <class Item>
    void ExpectEveryMemberKept(ItemKind kind, const std::vector<Read<Item>>& own,
                               std::function<Skills(const Item&)> skills = nullptr) {
        // These four are not ints, so they have no entry in the getter tables and expectRead
        // checks each by its own call.
        Names kept = {"Titre", "Special", "Main", "Favorite"};
        for (const auto& g : kCommon) kept.emplace_back(g.name);
        for (const auto& g : own) kept.emplace_back(g.name);
        // Without a `skills` reader BonusSkill stays as in a new record, and the saved record must
        // then show that default.
        if (skills) kept.emplace_back("BonusSkill");
        const ItemsDatas r = Distinct(kind, kept);

        // Getters are checked as well as saved records because a round trip can hide a swap: if
        // Load put DefFire into the ice member and Save wrote it back from there, the record would
        // match, but the fire getter would return the wrong number.
        auto expectRead = [&](const Item& item, const char* which) {
            SCOPED_TRACE(which);
            EXPECT_EQ(item.GetItemKind(), kind);
            EXPECT_EQ(item.GetTitre(), "Titre text");
            EXPECT_EQ(item.GetSpecial(), "Special text");
            EXPECT_EQ(item.GetMain(), "Main text");
            EXPECT_TRUE(item.GetFavorite());
            for (const auto& g : kCommon) EXPECT_EQ((item.*g.get)(), Number(r, g.name)) << g.name;
            for (const auto& g : own) EXPECT_EQ((item.*g.get)(), Number(r, g.name)) << g.name;
            if (skills) {
                EXPECT_EQ(skills(item), (Skills{101, 102, 103, 104, 105, 106, 107, 108}));
            }
        };

        auto* item = world.Create("Item")->AddComponent<Item>();
        item->Load(r);
        expectRead(*item, "loaded");
        ItemsDatas saved;
        item->Save(saved);
        // Compares all members, not just the kept ones, so a class that writes a member its list
        // leaves out fails here too.
        EXPECT_EQ(Shown(saved), Shown(r)) << "saved";

        auto* copy = world.Create("Copy")->AddComponent<Item>();
        // The copy was never loaded, so the values checked next can only have come through Copy.
        copy->Copy(*item);
        expectRead(*copy, "copied");
        ItemsDatas copied;
        copy->Save(copied);
        EXPECT_EQ(Shown(copied), Shown(r)) << "copy saved";
    }

    template <class Piece>
    void ExpectArmourPieceKept(ItemKind kind) {
        // The four resistances have different names on the two sides: the record's DefFire is read
        // through GetBonusFire, and so on. Item is given explicitly because it can't be deduced
        // from a braced list and a lambda.
        ExpectEveryMemberKept<Piece>(kind,
                                     {{"Defense", &Piece::GetDefense},
                                      {"BonusDef", &Piece::GetBonusDef},
                                      {"DefFire", &Piece::GetBonusFire},
                                      {"DefIce", &Piece::GetBonusIce},
                                      {"DefLightning", &Piece::GetBonusLightning},
                                      {"DefPoison", &Piece::GetBonusPoison},
                                      {"BonusEsq", &Piece::GetBonusEsq}},
                                     [](const Piece& p) { return p.GetBonusSkill(); });
    }
};
}  // namespace

// With an empty list only the common members are kept: the eight ints of kCommon get 1 to 8, and
// every other number must be saved as a new record has it.
TEST_F(ItemFields, PotionOrGold) {
    ExpectEveryMemberKept<Dropped>(ItemKind::PotionMana, {});
}

// Nothing here makes DegatMin smaller than DegatMax, as both just get the next number in Members
// order. The test relies on Load, Copy and Save passing the two on unchanged, without sorting or
// clamping them.
TEST_F(ItemFields, Weapon) {
    ExpectEveryMemberKept<Arme>(ItemKind::Bow,
                                {{"DegatMax", &Arme::GetDegatMax},
                                 {"DegatMin", &Arme::GetDegatMin},
                                 {"Cadence", &Arme::GetCadence},
                                 {"BonusMagic", &Arme::GetBonusMagic},
                                 {"MagicType", &Arme::GetMagicType},
                                 {"BonusSpeed", &Arme::GetBonusSpeed},
                                 {"BonusAtt", &Arme::GetBonusAtt},
                                 {"VolMana", &Arme::GetVolMana},
                                 {"VolLife", &Arme::GetVolLife}},
                                [](const Arme& a) { return a.GetBonusSkill(); });
}

// The three classes share one member list, so a member added to just one of them needs a list of
// its own. All three runs use the same World, each creating its own new item and copy.
TEST_F(ItemFields, ArmourPieces) {
    ExpectArmourPieceKept<Armor>(ItemKind::Armor);
    ExpectArmourPieceKept<Boots>(ItemKind::Boots);
    ExpectArmourPieceKept<Helmet>(ItemKind::Helmet);
}

// No skills reader is passed, so this also checks that a shield saves BonusSkill as a new record
// holds it.
TEST_F(ItemFields, Shield) {
    ExpectEveryMemberKept<Shield>(ItemKind::Shield, {{"Defense", &Shield::GetDefense},
                                                     {"BonusDef", &Shield::GetBonusDef},
                                                     {"DefFire", &Shield::GetBonusFire},
                                                     {"DefIce", &Shield::GetBonusIce},
                                                     {"DefLightning", &Shield::GetBonusLightning},
                                                     {"DefPoison", &Shield::GetBonusPoison},
                                                     {"BonusEsq", &Shield::GetBonusEsq},
                                                     {"BonusSpeed", &Shield::GetBonusSpeed},
                                                     {"BonusMagic", &Shield::GetBonusMagic},
                                                     {"MagicType", &Shield::GetMagicType}});
}

// Defense, BonusMagic and MagicType are not in this list, unlike the shield's, so a necklace must
// save them at their defaults.
TEST_F(ItemFields, Necklace) {
    ExpectEveryMemberKept<Necklace>(ItemKind::Necklace,
                                    {{"BonusAtt", &Necklace::GetBonusAtt},
                                     {"BonusDef", &Necklace::GetBonusDef},
                                     {"DefFire", &Necklace::GetBonusFire},
                                     {"DefIce", &Necklace::GetBonusIce},
                                     {"DefLightning", &Necklace::GetBonusLightning},
                                     {"DefPoison", &Necklace::GetBonusPoison},
                                     {"BonusSpeed", &Necklace::GetBonusSpeed},
                                     {"BonusEsq", &Necklace::GetBonusEsq},
                                     {"VolMana", &Necklace::GetVolMana},
                                     {"VolLife", &Necklace::GetVolLife}},
                                    [](const Necklace& n) { return n.GetBonusSkill(); });
}
