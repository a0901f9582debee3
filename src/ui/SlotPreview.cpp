#include "ui/SlotPreview.h"

#include <string>

#include "actors/PlayerDatas.h"
#include "core/SaveFiles.h"
#include "core/SaveKeys.h"
#include "items/InvDatas.h"
#include "items/ItemKind.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace {
int LookOf(const std::optional<ItemsDatas>& piece) {
    return (piece ? piece->Aspect : 0) + 1;
}
// The kind a record names, or nothing for an empty hand or a type that is no item.
std::optional<ItemKind> KindOf(const std::optional<ItemsDatas>& piece) {
    return piece && piece->Type ? ParseItemKind(*piece->Type) : std::nullopt;
}
}  // namespace

SlotPreview SlotPreview::Read(int slot) {
    SlotPreview p;
    p.inUse = SaveFiles::InUse(slot);
    if (!p.inUse) return p;
    p.classe = ParseHeroClass(Settings::GetString(SaveKeys::Classe(slot))).value_or(HeroClass::Necro);

    auto invBytes = Files::Read(SaveFiles::Inventory(slot));
    if (!invBytes) return p;
    std::string error;
    auto inv = InvDatas::Read(*invBytes, &error);
    if (!inv) {
        Log::Write("Slot " + std::to_string(slot) + ": inventory unreadable for the preview: " + error);
        return p;
    }
    FigureLooks l;
    l.head = LookOf(inv->Head);
    l.chest = LookOf(inv->Chest);
    l.foots = LookOf(inv->Foots);
    l.left = KindOf(inv->Left) == ItemKind::Shield ? LookOf(inv->Left) : 1;
    // An empty right hand shows the bare hand; axes number their looks from 1 as the hero does.
    if (inv->Right && inv->Right->Type) {
        const std::string kind = *inv->Right->Type;
        l.right = kind + std::to_string(KindOf(inv->Right) == ItemKind::Axe ? inv->Right->Aspect
                                                                            : inv->Right->Aspect + 1);
    }
    p.looks = l;

    if (auto heroBytes = Files::Read(SaveFiles::Player(slot))) {
        if (auto hero = PlayerDatas::Read(*heroBytes, &error); hero && hero->Spells)
            for (size_t j = 0; j < p.skills.size() && j < hero->Spells->size(); ++j)
                p.skills[j] = (*hero->Spells)[j];
    }
    return p;
}
