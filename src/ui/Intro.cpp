#include "ui/Intro.h"

#include "core/GlobalVars.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "ui/Button.h"
#include "ui/ScreenKit.h"
#include "ui/ScreenTexts.h"
#include "ui/TextBox.h"

using namespace ScreenKit;

void Intro::Describe(Fields& f) {
    Panel::Describe(f);
    f.Field("page", page);
}

void Intro::Awake() {
    FrontScreen::Awake();
    const std::string picture = page == 1 ? "Art/Menus/Intro1" : "Art/Menus/Intro2";
    AddImage(gameObject, "Picture", picture, "top", {0, 24}, {880, 440}, 20);
    story_ = AddText(gameObject, "StoryTxt", "top", {0, 476}, {860, 110}, 28, Pale);
    next_ = AddButton(gameObject, "NextBtn", "bottom-right", {-24, -24}, {240, 80}, [this] { NextBtn(); });
    if (page == 1)
        skip_ = AddButton(gameObject, "SkipBtn", "bottom-left", {24, -24}, {240, 80}, [this] { SkipBtn(); });
    mainWidget = next_;
    UpdateTexts();
}

void Intro::UpdateTexts() {
    story_->text = ScreenTexts::Get(page == 1 ? "Intro1" : "Intro2");
    next_->label = GlobalVars::SetText(391);
    if (skip_) skip_->label = GlobalVars::SetText(390);
}

void Intro::NextBtn() {
    if (page == 1)
        Go("Intro2");
    else
        SkipBtn();
}

void Intro::SkipBtn() {
    Go("Game");
}
