#include "ui/EndMenu.h"

#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "ui/Button.h"
#include "ui/ScreenKit.h"
#include "ui/ScreenTexts.h"
#include "ui/TextBox.h"
#include "world/StartSequence.h"

using namespace ScreenKit;

void EndMenu::Awake() {
    FrontScreen::Awake();
    GameObject* congrats = World::Current().Create("Congrats", gameObject);
    title_ = AddText(congrats, "Title", "top", {0, 16}, {900, 64}, 48, Gold);
    AddImage(gameObject, "Picture", "Art/Menus/EndScene", "top", {0, 88}, {800, 400}, 20);
    body_ = AddText(gameObject, "BodyTxt", "top", {0, 500}, {860, 70}, 28, Pale);
    main_ = AddButton(gameObject, "MainBtn", "bottom", {-170, -24}, {300, 80}, [this] { MainMenuBtn(); });
    continue_ =
        AddButton(gameObject, "ContinueBtn", "bottom", {170, -24}, {300, 80}, [this] { ContinueBtn(); });
    mainWidget = continue_;
    UpdateTexts();
}

void EndMenu::UpdateTexts() {
    title_->text = GlobalVars::SetText(395);
    body_->text = ScreenTexts::Get("EndBody");
    continue_->label = GlobalVars::SetText(396);
    main_->label = GlobalVars::SetText(397);
}

void EndMenu::ContinueBtn() {
    Go("Game", [] { StartSequence::PrepareContinue(GlobalVars::Slot); });
}

void EndMenu::MainMenuBtn() {
    Go("Main");
}
