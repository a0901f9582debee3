#include "ui/AchievMenu.h"

#include <string>

#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "ui/Button.h"
#include "ui/ScreenKit.h"
#include "ui/ScreenTexts.h"
#include "ui/TextBox.h"
#include "ui/UiImage.h"

using namespace ScreenKit;

namespace {
bool Flag(int k) {
    const bool* flags[] = {&GlobalVars::Achiev1, &GlobalVars::Achiev2, &GlobalVars::Achiev3,
                           &GlobalVars::Achiev4, &GlobalVars::Achiev5, &GlobalVars::Achiev6,
                           &GlobalVars::Achiev7, &GlobalVars::Achiev8};
    return *flags[k - 1];
}
// The badge picture of achievement k in the badge sheet: "Hero's Item" (8) comes first, after the lock.
std::string BadgeOf(int k) {
    return "Game/Achievements/Badge" + std::to_string(k % 8 + 1);
}
}  // namespace

void AchievMenu::Awake() {
    FrontScreen::Awake();
    title_ = AddText(gameObject, "TitleTxt", "top", {0, 24}, {800, 60}, 42, Gold);
    back_ = AddButton(gameObject, "BackBtn", "bottom-left", {24, -24}, {200, 80}, [this] { BackBtn(); });
    mainWidget = back_;
    GameObject* holder = World::Current().Create("Achievements", gameObject);
    for (int k = 1; k <= 8; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        // Two rows of four, 210 pixels apart: the narrowest screen holds 840.
        const Vec2 at{210 * (static_cast<float>(i % 4) - 1.5f), i < 4 ? -150.f : 90.f};
        badges_[i] = AddImage(holder, "Achiev" + std::to_string(k), BadgeOf(k), "center", at, {150, 150}, 22);
        locks_[i] =
            AddImage(holder, "Lock" + std::to_string(k), "Art/Menus/Lock", "center", at, {150, 150}, 22);
        badges_[i]->gameObject->SetActive(Shown(k));
        locks_[i]->gameObject->SetActive(!Shown(k));
        // Room for two lines under the badge (Russian names take them).
        names_[i] = AddText(holder, "Name" + std::to_string(k), "center", {at.x, at.y + 108}, {205, 56}, 24,
                            Shown(k) ? Gold : Pale, 23);
    }
    UpdateTexts();
}

void AchievMenu::UpdateTexts() {
    title_->text = GlobalVars::SetText(6);
    back_->label = GlobalVars::SetText(0);
    for (int k = 1; k <= 8; ++k)
        names_[static_cast<size_t>(k - 1)]->text = ScreenTexts::Get("Achiev" + std::to_string(k));
}

bool AchievMenu::Shown(int k) const {
    return Flag(k);
}

void AchievMenu::BackBtn() {
    Go("Main");
}

bool AchievMenu::Back() {
    BackBtn();
    return true;
}
