// The quest screen's widgets: one centred frame of 880 x 600, so it fits the narrowest screen
// (960 x 720) and keeps clear of a notch on long phones. The soldier's words on the left, the reward
// on the right, the answers along the bottom, every button 96 pixels high (48 dp) and the two answers
// far more than 96 apart. The texts are laid from the screen's top so that the reward's lines can be
// stacked under one another whatever their length in each language.
#include <string>

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "ui/Button.h"
#include "ui/IconCell.h"
#include "ui/PauseArt.h"
#include "ui/QuestMenu.h"
#include "ui/TextBox.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"

namespace {
// Sorting orders: above the HUD (0 to 9) and the inventory, below the shop and the pause screen.
constexpr int kVeil = 30, kFrame = 31, kText = 33, kWidget = 34;
constexpr float kLeft = -210, kRight = 220, kColumnW = 390;
const Color kGold{UiArt::LabelR, UiArt::LabelG, UiArt::LabelB, 1};
const Color kPale{0.9f, 0.9f, 0.94f, 1};

ScreenBox At(const char* anchor, Vec2 offset, Vec2 size) {
    ScreenBox b;
    b.SetAnchor(anchor);
    b.offset = offset;
    b.size = size;
    return b;
}

GameObject* Child(GameObject* parent, const std::string& name) {
    return World::Current().Create(name, parent);
}

TextBox* Text(GameObject* parent, const std::string& name, Vec2 topOffset, Vec2 size, float height,
              TextAlign align, Color color) {
    auto* t = Child(parent, name)->AddComponent<TextBox>();
    t->box = At("top", topOffset, size);
    t->pixelHeight = height;
    t->align = align;
    t->valign = VAnchor::Top;
    t->color = color;
    t->sortingOrder = kText;
    return t;
}

Button* MakeButton(GameObject* parent, const std::string& name, Vec2 offset, Vec2 size) {
    auto* b = Child(parent, name)->AddComponent<Button>();
    b->box = At("center", offset, size);
    b->order = kWidget;
    b->labelHeight = 32;
    return b;
}
}  // namespace

void QuestMenu::Build() {
    GameObject* root = gameObject;
    auto* veil = Child(root, "Veil")->AddComponent<UiImage>();
    veil->sprite = Resources::LoadSprite(PauseArt::Veil);
    veil->box = At("center", {0, 0}, {8000, 2400});
    veil->sortingOrder = kVeil;
    order = kFrame;
    SetFrame(At("center", {0, 0}, {880, 600}));

    GameObject* titles = Child(root, "Quest");
    QuestLbl = Text(titles, "QuestLbl", {kLeft, 84}, {kColumnW, 48}, 38, TextAlign::Center, kGold);
    RewardLbl = Text(titles, "RewardLbl", {kRight, 84}, {kColumnW, 48}, 38, TextAlign::Center, kGold);
    QuestTxt = Text(root, "QuestTxt", {kLeft, 150}, {kColumnW, 330}, 25, TextAlign::Left, kPale);

    RewardCell = Child(root, "RewardCell")->AddComponent<IconCell>();
    RewardCell->box = At("top", {kRight, 140}, {112, 112});
    RewardCell->order = kWidget;
    TitreTxt = Text(root, "TitreTxt", {kRight, 262}, {kColumnW, 40}, 25, TextAlign::Center, kPale);
    // One under the other, none over the next: the item's main figure, up to seven lines of its
    // bonuses, the experience; the last ends above the buttons (their top is at 544).
    MainTxt = Text(root, "MainTxt", {kRight, 304}, {kColumnW, 48}, 20, TextAlign::Center, kPale);
    SpecialTxt = Text(root, "SpecialTxt", {kRight, 354}, {kColumnW, 148}, 20, TextAlign::Center, kGold);
    ExperienceTxt = Text(root, "ExperienceTxt", {kRight, 506}, {kColumnW, 30}, 22, TextAlign::Center, kGold);
    for (TextBox* t : {MainTxt, SpecialTxt}) t->valign = VAnchor::Top;

    AcceptBtn = MakeButton(root, "Accept", {-170, 232}, {300, 96});
    AcceptBtn->onClick = [this] { Accept(); };
    DeclineBtn = MakeButton(root, "Decline", {170, 232}, {300, 96});
    DeclineBtn->onClick = [this] { Close(); };
    QuitBtn = MakeButton(root, "Quit", {0, 232}, {300, 96});
    QuitBtn->onClick = [this] { Close(); };
    // The corner button: a small slab, its touch area grown to 96 like every button's.
    CloseBtn = MakeButton(root, "Close", {396, -256}, {64, 64});
    CloseBtn->label = "X";
    CloseBtn->onClick = [this] { Close(); };
    // Accept when the soldier offers a quest; otherwise the first button shown.
    mainWidget = AcceptBtn;
}
