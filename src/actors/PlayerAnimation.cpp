// The hero's five layered body parts: each plays the hero's state followed by the look number of
// the piece it shows, and takes the animation controller that matches the worn equipment.
#include <optional>
#include <string>

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "platform/Animator.h"
#include "platform/Resources.h"

namespace {
int Look(const Inventory* bag, BodyPart part) {
    return bag ? bag->GetAnimNum(part) : 0;
}
std::optional<ItemKind> WeaponType(const Inventory* bag) {
    return bag ? bag->GetArmeType() : std::nullopt;
}
// The number after the state for a part: the look + 1 (1 = nothing worn), except that axes count
// their looks from 1 directly.
int PartNumber(const Inventory* bag, BodyPart part) {
    if (part == BodyPart::Right && WeaponType(bag) == ItemKind::Axe) return Look(bag, part);
    return Look(bag, part) + 1;
}
struct Layer {
    Animator* anim;
    BodyPart part;
    const char* name;  // its animations' names start with it
};
}  // namespace

void PlayerManager::Play(std::string State) {
    float speed = 1;
    if (auto at = State.find("Fast"); at != std::string::npos) {
        State.erase(at, 4);
        speed = 3;
    } else if (State.find("Attack") != std::string::npos || State.find("Running") != std::string::npos) {
        speed = 1.5f;
    }
    if (State.find("Attack") != std::string::npos) {
        const auto w = WeaponType(Bag());
        if (w == ItemKind::Sword)
            State += std::to_string(AttNum);
        else if (w == ItemKind::Axe)
            State += "0";
    }
    const Layer parts[] = {{Chest, BodyPart::Chest, "Chest"},
                           {Foots, BodyPart::Foots, "Foots"},
                           {Head, BodyPart::Head, "Head"},
                           {Right, BodyPart::Right, "Right"},
                           {Left, BodyPart::Left, "Left"}};
    for (auto [anim, part, name] : parts) {
        if (!anim) continue;
        anim->Play(State + std::to_string(PartNumber(Bag(), part)));
        anim->speed = speed;
    }
    Played = State;
}

void PlayerManager::RePlay() {
    const Layer parts[] = {{Chest, BodyPart::Chest, "Chest"},
                           {Foots, BodyPart::Foots, "Foots"},
                           {Head, BodyPart::Head, "Head"},
                           {Right, BodyPart::Right, "Right"},
                           {Left, BodyPart::Left, "Left"}};
    for (auto [anim, part, name] : parts)
        if (anim) anim->Play(Played + std::to_string(PartNumber(Bag(), part)));
}

void PlayerManager::UpdateAnimators() {
    const std::string classe(HeroClassName(GlobalVars::Classe));
    const Layer parts[] = {{Chest, BodyPart::Chest, "Chest"},
                           {Foots, BodyPart::Foots, "Foots"},
                           {Head, BodyPart::Head, "Head"},
                           {Left, BodyPart::Left, "Left"}};
    for (auto [anim, part, name] : parts) {
        if (!anim) continue;
        const std::string want = name + std::to_string(Look(Bag(), part) + 1);
        if (!anim->controller || anim->controller->name != want)
            anim->SetController(Resources::LoadController("Animation/" + classe + "/" + want));
    }
    if (Right) {
        // Empty hands have controllers of their own, "Right" + number.
        const auto w = WeaponType(Bag());
        const std::string want = "Right" + std::string(w ? ItemKindName(*w) : "") +
                                 std::to_string(PartNumber(Bag(), BodyPart::Right));
        if (!Right->controller || Right->controller->name != want)
            Right->SetController(Resources::LoadController("Animation/" + classe + "/" + want));
    }
}
