/*
 * Holds what items have in common: a checked kind, the shared part of the record, texts, and the
 * picture with its rarity circle. The kind and its type name change together through SetItemKind,
 * which refuses kinds of another class; initialising, copying, loading and templates all pass
 * through it. Potions take price and texts from a small table, while equipment subclasses build
 * theirs from the line helpers here. InitDropped creates the visible parts, which SetLayer and
 * GetBounds then work on.
 */
#include "items/Dropped.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "core/GlobalVars.h"
#include "items/ItemFields.h"
#include "items/ItemsDatas.h"
#include "items/SkillTree.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"

namespace {
struct PotionText {
    ItemKind kind;
    int price, titre, main;
};
// Price and text ids for each potion. Gold has no row, so Init and UpdateTexts leave its price and
// texts alone.
constexpr PotionText kPotions[] = {
    {ItemKind::PotionLife, 2, 330, 331},    {ItemKind::PotionMana, 2, 332, 333},
    {ItemKind::PotionCarac, 200, 334, 335}, {ItemKind::PotionMagic, 1000, 336, 337},
    {ItemKind::PotionReset, 500, 338, 339},
};
const PotionText* FindPotion(ItemKind kind) {
    for (const auto& p : kPotions)
        if (kind == p.kind) return &p;
    return nullptr;
}
}  // namespace

// Sets the kind directly instead of calling SetItemKind: during base construction the virtual
// Class() still answers for Dropped, so a sword or a helmet would be refused.
Dropped::Dropped(ItemKind initial) : kind_(initial) {
    SetItemType(ItemKindName(initial));
}

bool Dropped::SetItemKind(ItemKind kind) {
    // Checked before anything changes, so a refused kind leaves both the old kind and its type
    // name in place.
    if (ClassOf(kind) != Class()) {
        Log::Write("Item: a " + std::string(TypeName()) + " cannot be a " + std::string(ItemKindName(kind)) +
                   "; it stays a " + Type());
        return false;
    }
    kind_ = kind;
    SetItemType(ItemKindName(kind));
    return true;
}

// The item's own kind replaces the actor kinds of Sprite::Describe: a template names an item type.
void Dropped::Describe(Fields& f) {
    f.Field("Price", Price);
    f.Field("Rare", Rare);
    f.Field("Aspect", Aspect);
    f.Field("Floor", Floor);
    std::string type;
    f.Field("Type", type);
    // A template without a type keeps the kind from the constructor. A wrong type throws here,
    // whereas LoadCommon logs it and carries on.
    if (type.empty()) return;
    const auto kind = ParseItemKind(type);
    if (!kind) throw std::invalid_argument("\"" + type + "\" is no item type");
    if (!SetItemKind(*kind)) throw std::invalid_argument("\"" + type + "\" is not an item of this class");
}

void Dropped::OnDestroy() {
    if (Circle) World::Current().DestroyImmediate(Circle.get());
    Circle = nullptr;
}

void Dropped::Init(int /*level*/, int /*rare*/, int aspect, ItemKind kind) {
    Rare = 0;
    SetItemKind(kind);
    Aspect = aspect;
    // Looks up the kind actually held, not the argument: after a refusal, price and texts still
    // match the item.
    if (const PotionText* p = FindPotion(kind_)) {
        Price = p->price;
        Titre = GlobalVars::SetText(p->titre);
        Main = GlobalVars::SetText(p->main);
    }
}

void Dropped::Copy(const Dropped& o) {
    SetItemKind(o.kind_);
    // NbLines, Floor and Circle are not in the list, so this item keeps its own.
    PairCommon(*this, o, ItemFields::Assign);
}

void Dropped::SaveCommon(ItemsDatas& d) const {
    d = ItemsDatas{};
    d.Type = Type();
    PairCommon(d, *this, ItemFields::Assign);
}

void Dropped::LoadCommon(const ItemsDatas& d) {
    // The caller chose this item's class from the record's type already (Inventory::Load): an unknown
    // or foreign type here is a caller's mistake, logged, and the item keeps its kind.
    const std::string type = d.Type.value_or("");
    if (const auto kind = ParseItemKind(type))
        SetItemKind(*kind);
    else
        Log::Write("Load item: \"" + type + "\" is no item type; the " + std::string(TypeName()) +
                   " stays a " + Type());
    // Runs even when the type was unknown or refused, so the item still receives the record's
    // common values.
    PairCommon(*this, d, ItemFields::Assign);
}

void Dropped::Save(ItemsDatas& data) const {
    SaveCommon(data);
}

void Dropped::Load(const ItemsDatas& data) {
    LoadCommon(data);
}

void Dropped::UpdateTexts() {
    // Reads the texts again by id, so a potion follows a change of language.
    if (const PotionText* p = FindPotion(kind_)) {
        Titre = GlobalVars::SetText(p->titre);
        Main = GlobalVars::SetText(p->main);
    }
}

std::string Dropped::Line(int Id, int value) {
    return GlobalVars::SetText(Id, std::to_string(value)) + "\n";
}

std::string Dropped::SkillLine(int skill, int value) {
    return GlobalVars::SetText(218, std::to_string(value), SkillTree::GetSkillName(skill)) + "\n";
}

std::string Dropped::SkillLines(const std::array<int, 8>& bonus) {
    std::string out;
    for (size_t i = 0; i < bonus.size(); ++i)
        if (bonus[i] > 0) out += SkillLine(static_cast<int>(i), bonus[i]);
    return out;
}

std::string Dropped::EvolvesLine() {
    return GlobalVars::SetText(223) + "\n";
}

std::string Dropped::RarityTitle() const {
    // Indexed by rarity: 0 gives text 343, 3 gives 340 and 4 gives 344. The clamp below keeps an
    // out-of-range rarity inside the table, so 7 reads as 4.
    static const int kTitles[] = {343, 342, 341, 340, 344};
    return Capitalised(
        GlobalVars::SetText(kTitles[std::clamp(Rare, 0, 4)], GlobalVars::SetObjectType(Type())));
}

// Each equipment kind owns seven consecutive pictures, and the aspect is added to its offset: a
// bow of aspect 2 shows picture 37. A new kind needs its own block of seven.
int Dropped::SheetOffset(ItemKind kind) {
    switch (kind) {
        case ItemKind::Armor:
            return 0;
        case ItemKind::Boots:
            return 7;
        case ItemKind::Helmet:
            return 14;
        case ItemKind::Necklace:
            return 21;
        case ItemKind::Sword:
            return 28;
        case ItemKind::Bow:
            return 35;
        case ItemKind::Staff:
            return 42;
        case ItemKind::Shield:
            return 49;
        case ItemKind::Axe:
            return 56;
        case ItemKind::PotionLife:
        case ItemKind::PotionMana:
        case ItemKind::PotionCarac:
        case ItemKind::PotionMagic:
        case ItemKind::PotionReset:
        case ItemKind::Gold:
            return -1;
    }
    return -1;
}

void Dropped::InitDropped(const std::string& layer, int order) {
    auto looks = Resources::LoadAllSprites("Equipments/Equipments");
    int offset = SheetOffset(kind_);
    size_t index = offset < 0 ? 0 : static_cast<size_t>(Aspect + offset);
    auto* r = gameObject->GetComponent<SpriteRenderer>();
    if (!r) r = gameObject->AddComponent<SpriteRenderer>();
    // An index past the sheet leaves the sprite as it was; a negative sum turns into a huge size_t
    // and fails the same test.
    if (index < looks.size()) r->sprite = looks[index];
    r->sortingLayer = layer;
    r->sortingOrder = order;
    gameObject->name = Type();

    auto circles = Resources::LoadAllSprites("Equipments/Circles");
    GameObject* c = World::Current().Create("Circle");
    auto* cr = c->AddComponent<SpriteRenderer>();
    // Circle pictures are shifted by one from the rarity: rarity 0 uses picture 1 and rarity 4
    // uses picture 5.
    size_t ci = static_cast<size_t>(std::clamp(Rare, 0, 4) + 1);
    if (ci < circles.size()) cr->sprite = circles[ci];
    c->SetParent(gameObject, false);
    c->localPosition = {0, 0, 0};
    c->localScale = {0.85f, 0.85f, 0};
    cr->sortingLayer = layer;
    // Two below the picture, so the circle is drawn behind it; SetLayer keeps the same gap.
    cr->sortingOrder = order - 2;
    Circle = c;
}

void Dropped::SetLayer(const std::string& layer, int order) {
    if (auto* r = gameObject->GetComponent<SpriteRenderer>()) {
        r->sortingLayer = layer;
        r->sortingOrder = order;
    }
    // The circle exists only after InitDropped, so an item without one just moves its picture.
    if (Circle)
        if (auto* cr = Circle->GetComponent<SpriteRenderer>()) {
            cr->sortingLayer = layer;
            cr->sortingOrder = order - 2;
        }
}

Rect Dropped::GetBounds() const {
    // Starts as an empty box at the object's position, so an item without a sprite still gets a
    // 0.5 x 0.5 tap area there.
    Bounds b{gameObject->Position(), {}};
    if (auto* r = gameObject->GetComponent<SpriteRenderer>(); r && r->sprite) b = r->WorldBounds();
    Vec3 lo = b.Min(), size = b.Size();
    Rect rect{lo.x, lo.y, size.x, size.y};
    if (rect.width < 0.5f) {
        // Moves the corner by half the missing width to hold the centre: a width of 0.2 shifts x
        // by 0.15 to the left.
        rect.x -= (0.5f - rect.width) / 2;
        rect.width = 0.5f;
    }
    if (rect.height < 0.5f) {
        rect.y -= (0.5f - rect.height) / 2;
        rect.height = 0.5f;
    }
    return rect;
}

std::string Dropped::Capitalised(std::string s) {
    if (s.empty()) return s;
    // Plain char may be signed, which would break the comparisons and shifts for bytes of 0x80 and
    // above.
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    if (byte(0) >= 'a' && byte(0) <= 'z') {
        s[0] = static_cast<char>(byte(0) - 'a' + 'A');
    } else if (s.size() >= 2 && (byte(0) & 0xE0) == 0xC0) {
        // Decodes a two-byte UTF-8 letter: é is C3 A9, giving 0xE9; its capital 0xC9 is written
        // back as C3 89.
        unsigned cp = ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
        unsigned up = cp;
        // 0xF7 is the division sign, not a letter, and ÿ (0xFF) is left out because its capital
        // does not lie 0x20 below.
        if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)
            up = cp - 0x20;  // à..þ
        else if (cp >= 0x430 && cp <= 0x44F)
            up = cp - 0x20;  // а..я
        else if (cp >= 0x450 && cp <= 0x45F)
            up = cp - 0x50;  // ѐ..џ
        // Both bytes are rewritten because the lead byte can change too: р is D1 80 and Р is D0
        // A0. The capitals also take two bytes, so the length stays the same.
        s[0] = static_cast<char>(0xC0 | (up >> 6));
        s[1] = static_cast<char>(0x80 | (up & 0x3F));
    }
    return s;
}
