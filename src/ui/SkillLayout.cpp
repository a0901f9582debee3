// The skills page's widgets, in one centred frame of 920 x 680 (it fits the narrowest screen,
// 960 x 720). The four tabs run along the top, 200 pixels apart; each skill slot is a band with the
// icon on the left, the name, requirement and current effect beside it, the next level's effect in
// the right column and the "+" button at the right edge; the remaining points and the close button
// along the bottom. Every button is at least 96 pixels (48 dp) wide and tall where it is pressed.
#include <string>

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "ui/Button.h"
#include "ui/IconCell.h"
#include "ui/LayoutKit.h"
#include "ui/SkillMenu.h"
#include "ui/TextBox.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"

namespace {
// Above the inventory page's frame (10) and its widgets.
// Above the inventory screen it opens over (orders 40 and up), under that screen's bubbles.
constexpr int kFrame = 50, kPlate = 51, kText = 53, kWidget = 54;
const Color kGold{UiArt::LabelR, UiArt::LabelG, UiArt::LabelB, 1};
const Color kPale{0.88f, 0.88f, 0.94f, 1};
const Color kWarn{1.f, 0.45f, 0.35f, 1};

using LayoutKit::Centred;
using LayoutKit::Child;
using LayoutKit::Picture;

TextBox* Text(GameObject* parent, const std::string& name, Vec2 offset, Vec2 size, float height,
              TextAlign align, Color color) {
    return LayoutKit::Text(parent, name, offset, size, height, align, color, kText);
}
Button* MakeButton(GameObject* parent, const std::string& name, Vec2 offset, Vec2 size) {
    auto* b = Child(parent, name)->AddComponent<Button>();
    b->box = Centred(offset, size);
    b->order = kWidget;
    b->labelHeight = 28;
    return b;
}
}  // namespace

SkillMenu* SkillMenu::Create(GameObject* parent) {
    return World::Current().Create("Skills", parent)->AddComponent<SkillMenu>();
}

void SkillMenu::Build() {
    GameObject* root = gameObject;
    order = kFrame;
    SetFrame(Centred({0, 0}, {920, 680}));
    TitleLbl = Text(root, "TitleLbl", {0, -296}, {420, 50}, 40, TextAlign::Center, kGold);

    GameObject* tabs = Child(root, "Tabs");
    TabUp =
        Picture(tabs, "TabUp", UiArt::CellHighlight, {-300, -226}, {196, 88}, UiArt::CellBorder, kWidget + 3);
    for (int i = 0; i < 4; ++i) {
        Button* b = MakeButton(tabs, "Tab" + std::to_string(i + 1),
                               {-300.f + 200.f * static_cast<float>(i), -226}, {180, 72});
        b->onClick = [this, i] { ShowTab(i + 1); };
        Tabs[static_cast<size_t>(i)] = b;
    }

    for (int k = 0; k < 2; ++k) {
        const std::string n = std::to_string(k + 1);
        const float top = -168 + 200 * static_cast<float>(k);
        GameObject* slot = Child(root, "Skill" + n);
        Picture(slot, "Plate", UiArt::Cell, {0, top + 94}, {880, 188}, UiArt::CellBorder, kPlate);
        SkillSlot& s = Slots[static_cast<size_t>(k)];
        s.Icon = Child(slot, "Icon" + n)->AddComponent<IconCell>();
        s.Icon->box = Centred({-366, top + 94}, {120, 120});
        s.Icon->order = kWidget;
        s.Icon->padding = 6;
        s.Titre = Text(slot, "Titre" + n, {-136, top + 26}, {320, 36}, 28, TextAlign::Left, kGold);
        s.Req = Text(slot, "Req" + n, {-136, top + 58}, {320, 28}, 21, TextAlign::Left, kWarn);
        s.Desc = Text(slot, "Desc" + n, {-136, top + 124}, {320, 104}, 21, TextAlign::Left, kPale);
        s.Level = Text(slot, "Level" + n, {170, top + 40}, {260, 60}, 22, TextAlign::Left, kGold);
        s.Next = Text(slot, "Next" + n, {170, top + 128}, {260, 104}, 21, TextAlign::Left, kPale);
        s.PlusBtn = MakeButton(slot, "PlusBtn" + n, {378, top + 94}, {96, 96});
        s.PlusBtn->label = "+";
        s.PlusBtn->labelHeight = 52;
        s.PlusBtn->onClick = [this, k] { Plus(k); };
    }

    LeftMagic = Picture(root, "LeftPoints", UiArt::Cell, {-190, 276}, {420, 72}, UiArt::CellBorder, kPlate);
    LeftMagicTxt = Text(LeftMagic->gameObject, "Text", {-190, 276}, {400, 60}, 28, TextAlign::Center, kGold);
    CloseBtn = MakeButton(root, "CloseBtn", {270, 276}, {300, 96});
    CloseBtn->onClick = [this] { Close(); };
    // A point to spend on the first skill of the tab when there is one; otherwise the first tab.
    mainWidget = Slots[0].PlusBtn;
}
