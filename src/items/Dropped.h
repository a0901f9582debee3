#pragma once
// An item: a potion or gold lying on the floor, or (through the subclasses) a piece of equipment on
// the floor, in the bag, in a slot or in a shop. It carries the common part of the item record; the
// subclasses add their own values and roll them.
#include <array>
#include <string>
#include <vector>

#include "world/Sprite.h"
#include "platform/Object.h"

class GameObject;
struct ItemsDatas;

class Dropped : public Sprite {
public:
    COMPONENT(Dropped)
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

    // Potions and gold: type, look and fixed texts; equipment subclasses roll their values.
    virtual void Init(int level, int rare, int aspect, const std::string& type);
    virtual void Copy(const Dropped& source);
    virtual void Save(ItemsDatas& data) const;
    virtual void UpdateTexts();
    virtual void Load(const ItemsDatas& data);

    // The equipment picture and its rarity circle, on a sorting layer.
    void InitDropped(const std::string& layer, int order);
    void SetLayer(const std::string& layer, int order);
    // Tap area: the sprite's world bounds widened to at least 0.5 x 0.5 about the same centre.
    Rect GetBounds() const;

    const std::string& GetTypeStr() const { return Type; }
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

    // Offset of a type's looks in the equipment pictures; -1 for potions, gold and unknown types.
    static int SheetOffset(const std::string& type);

protected:
    // The fields every item shares, for the subclasses' Copy, Save and Load.
    void CopyCommon(const Dropped& o);
    void SaveCommon(ItemsDatas& d) const;
    void LoadCommon(const ItemsDatas& d);
    // A description line: text Id with the value, followed by "\n".
    static std::string Line(int Id, int value);
    static std::string SkillLine(int skill, int value);
    // The title with its first letter upper-cased (Latin, accented Latin and Cyrillic letters).
    static std::string Capitalised(std::string s);
};
