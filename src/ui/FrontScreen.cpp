#include "ui/FrontScreen.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "platform/World.h"
#include "ui/Fading.h"
#include "ui/ScreenKit.h"
#include "ui/UiImage.h"

namespace {
// Above every front-end screen: a dialog is asked first.
constexpr int kDialogPriority = 500;
}  // namespace

FrontScreen::FrontScreen() {
    startsOpen = true;
    pausesWorld = false;
    priority = 0;
    frame = nullptr;
}

namespace {
// The backdrop is painted for 16:9; wider screens scale it up so no bare band shows at the sides.
void FitBackdrop() {
    if (GameObject* backdrop = World::Current().Find("Backdrop")) {
        const float k = std::max(1.f, Camera::Main().Aspect() / (16.f / 9.f));
        backdrop->localScale = {k, k, 1};
    }
}
}  // namespace

void FrontScreen::Awake() {
    Panel::Awake();
    FitBackdrop();
}

void FrontScreen::OnScreenResized() {
    FitBackdrop();
}

bool FrontScreen::ManageKey(Key key) {
    if (key == Key::Escape && !leaving_) return Back();
    return false;
}

void FrontScreen::Go(std::string scene, std::function<void()> act) {
    if (leaving_) return;
    leaving_ = true;
    auto* fade = GetComponent<Fading>();
    const float wait = fade ? fade->BeginFade(1) : 0.8f;
    StartSequence().Wait(wait).Then([scene = std::move(scene), act = std::move(act)] {
        if (act) act();
        Scenes::Load(scene);
    });
}

FrontDialog::FrontDialog() {
    pausesWorld = false;
    priority = kDialogPriority;
}

void FrontDialog::Build(Vec2 size, int frameOrder) {
    order = frameOrder;
    // Wider and taller than any screen: the veil needs no resizing when the window changes.
    UiImage* veil = ScreenKit::AddImage(gameObject, "Veil", "Art/Menus/Fade", "center", {0, 0}, {8192, 4096},
                                        frameOrder - 1);
    veil->color = {1, 1, 1, 0.7f};
    SetFrame({HAnchor::Center, VAnchor::Center, {0, 0}, size});
}

bool FrontDialog::ManageClick(Vec2 screenPoint) {
    Panel::ManageClick(screenPoint);
    return true;
}

bool FrontDialog::ManageKey(Key key) {
    if (!IsOpen() || key != Key::Escape) return false;
    Close();
    return true;
}
