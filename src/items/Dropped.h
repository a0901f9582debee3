#pragma once
// An item: a potion or gold lying on the floor, or (through the subclasses) a piece of equipment on
// the floor, in the bag, in a slot or in a shop. It carries the common part of the item record; the
// subclasses add their own values and roll them.
#include <array>
#include <string>
#include <vector>

#include "items/ItemKind.h"
#include "platform/Object.h"
#include "world/Sprite.h"

class GameObject;
struct ItemsDatas;

class Dropped : public Sprite {
public:
    COMPONENT(Dropped)
    // A plain item is gold until told otherwise: no texts, no price.
    Dropped() : Dropped(ItemKind::Gold) {}
    Ref<GameObject> Circle;
    std::string Titre;
    std::string Special;
    std::string Main;
    int Price = 0;
    int Rare = 0;
    int NbLines = 0;
    int Aspect = 0;
    bool Favorite = false;
    bool Floor = true;
    int BonusStr = 0;
    int BonusInt = 0;
    int BonusDex = 0;
    int BonusVit = 0;
    int BonusExp = 0;

    void Describe(Fields& f) override;
    void OnDestroy() override;

    // Potions and gold: kind, look and fixed texts; equipment subclasses roll their values.
    virtual void Init(int level, int rare, int aspect, ItemKind kind);
    // Makes this item the same as `source` in everything its record keeps; from an item of another
    // class only the common members are taken, and the kind is refused (logged).
    virtual void Copy(const Dropped& source);
    virtual void Save(ItemsDatas& data) const;
    virtual void UpdateTexts();
    virtual void Load(const ItemsDatas& data);
    // Hero's and dark equipment follow the level of the hero who carries them; potions and gold have
    // nothing to follow.
    virtual void UpdateHerosObject(int /*heroLevel*/) {}

    // The equipment picture and its rarity circle, on a sorting layer.
    void InitDropped(const std::string& layer, int order);
    void SetLayer(const std::string& layer, int order);
    // Tap area: the sprite's world bounds widened to at least 0.5 x 0.5 about the same centre.
    Rect GetBounds() const;

    ItemKind GetItemKind() const { return kind_; }
    // The class that carries this item; it decides which kinds the item may take.
    static constexpr ItemClass kClass = ItemClass::Dropped;
    virtual ItemClass Class() const { return kClass; }
    // Gives the item another kind of its class; a kind of another class is refused with a log line
    // (false), so a weapon never becomes a shield or a potion.
    bool SetItemKind(ItemKind kind);
    const std::string& GetTypeStr() const { return Type(); }
    const std::string& GetTitre() const { return Titre; }
    const std::string& GetSpecial() const { return Special; }
    const std::string& GetMain() const { return Main; }
    int GetPrice() const { return Price; }
    int GetRare() const { return Rare; }
    int GetAspect() const { return Aspect; }
    bool GetFavorite() const { return Favorite; }
    bool IsFloor() const { return Floor; }
    int GetBonusStr() const { return BonusStr; }
    int GetBonusInt() const { return BonusInt; }
    int GetBonusDex() const { return BonusDex; }
    int GetBonusVit() const { return BonusVit; }
    int GetBonusExp() const { return BonusExp; }
    void SetFloor(bool isFloor) { Floor = isFloor; }
    void SetFavorite() { Favorite = !Favorite; }

    // Offset of a kind's looks in the equipment pictures; -1 for potions and gold.
    static int SheetOffset(ItemKind kind);

protected:
    explicit Dropped(ItemKind initial);
    // The members every item shares with its record, each beside the record's member of the same name
    // (the order in the file is the record's own, ItemsDatas::Members). `a` and `b` are each an item or
    // an ItemsDatas, so this one list copies an item (a from b), saves it (record from item) and loads
    // it (item from record); every subclass lists its own members the same way. The kind stays apart,
    // since SetItemKind checks it against the class; Floor is where the item lies, not in the record.
    template <class A, class B, class Visit>
    static void PairCommon(A& a, B& b, Visit&& visit) {
        visit(a.Titre, b.Titre);
        visit(a.Special, b.Special);
        visit(a.Main, b.Main);
        visit(a.Price, b.Price);
        visit(a.Rare, b.Rare);
        visit(a.Aspect, b.Aspect);
        visit(a.Favorite, b.Favorite);
        visit(a.BonusStr, b.BonusStr);
        visit(a.BonusInt, b.BonusInt);
        visit(a.BonusDex, b.BonusDex);
        visit(a.BonusVit, b.BonusVit);
        visit(a.BonusExp, b.BonusExp);
    }
    // The kind and the common members, for the subclasses' Save and Load (Save starts from a new
    // record, so the members of other classes keep the record's defaults).
    void SaveCommon(ItemsDatas& d) const;
    void LoadCommon(const ItemsDatas& d);
    // A description line: text Id with the value, followed by "\n".
    static std::string Line(int Id, int value);
    // The lines an armour piece, a shield and a necklace share: resistances, then the experience,
    // defence, dodge and characteristic bonuses, each only when above 0 (text ids 205 to 215).
    template <class Item>
    static std::string ProtectionLines(const Item& item) {
        std::string out;
        auto add = [&](int id, int v) {
            if (v > 0) out += Line(id, v);
        };
        add(205, item.DefFire);
        add(206, item.DefIce);
        add(207, item.DefLightning);
        add(208, item.DefPoison);
        add(209, item.BonusExp);
        add(210, item.BonusDef);
        add(211, item.BonusEsq);
        add(212, item.BonusStr);
        add(213, item.BonusInt);
        add(214, item.BonusDex);
        add(215, item.BonusVit);
        return out;
    }
    static std::string SkillLine(int skill, int value);
    // One skill line per skill with a bonus above 0, in skill order.
    static std::string SkillLines(const std::array<int, 8>& bonus);
    // "Evolves with the hero's level", the first line of every hero's and dark item.
    static std::string EvolvesLine();
    // The rarity word with the type word, first letter upper-cased ("Magical sword").
    std::string RarityTitle() const;
    // The title with its first letter upper-cased (Latin, accented Latin and Cyrillic letters).
    static std::string Capitalised(std::string s);

private:
    ItemKind kind_;
};
