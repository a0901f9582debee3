// The pause screen's widgets, laid out for a 5-inch phone held in landscape. Everything sits in one
// centred frame of 920 x 680, so it fits the narrowest screen (960 x 720, 4:3) and keeps clear of
// the notch at 20:9: the statistics on the left in two recessed plates, the buttons on the right,
// every button 96 pixels high (48 dp, the touch size), the two switches side by side and the three
// flags under them, at least 96 pixels apart centre to centre. Russian labels are the longest
// ("Главное меню", "Музыка ВЫКЛ"): the columns are wide enough for them at the sizes below.
#include <string>

#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "ui/Button.h"
#include "ui/LayoutKit.h"
#include "ui/PauseArt.h"
#include "ui/PauseMenu.h"
#include "ui/TextBox.h"
#include "ui/Toggle.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"

namespace {
// Sorting orders: above the HUD (0 to 9) and above every other full-screen panel (the pause
// screen is the top one): veil, frame, plates, then widgets with their pictures and labels.
constexpr int kVeil = 59, kFrame = 60, kPlate = 61, kText = 62, kWidget = 63;

constexpr float kColumn = 225;   // centre of each column from the screen's centre
constexpr float kColumnW = 410;  // width of a column
constexpr float kLineH = 31;     // a statistics line
constexpr float kStatsText = 24;
const Color kGold{UiArt::LabelR, UiArt::LabelG, UiArt::LabelB, 1};
const Color kPale{0.86f, 0.86f, 0.92f, 1};

using LayoutKit::Centred;
using LayoutKit::Child;
using LayoutKit::Picture;

TextBox* Text(GameObject* parent, const std::string& name, Vec2 offset, Vec2 size, float height,
              TextAlign align, Color color) {
    return LayoutKit::Text(parent, name, offset, size, height, align, color, kText);
}

Button* MakeButton(GameObject* parent, const std::string& name, Vec2 offset) {
    auto* b = Child(parent, name)->AddComponent<Button>();
    b->box = Centred(offset, {kColumnW, 96});
    b->order = kWidget;
    b->labelHeight = 32;
    return b;
}

// A switch: a slab with a lamp at its left that shows the option's state, and the label beside it.
Toggle* MakeSwitch(GameObject* parent, const std::string& name, const std::string& labelName, Vec2 offset,
                   TextBox*& label, UiImage*& lamp) {
    auto* t = Child(parent, name)->AddComponent<Toggle>();
    t->onLook = t->offLook = Resources::LoadSprite(UiArt::ButtonNormal);
    t->border = UiArt::ButtonBorder;
    t->box = Centred(offset, {200, 96});
    t->order = kWidget;
    lamp =
        Picture(t->gameObject, "Lamp", PauseArt::LampOn, {offset.x - 72, offset.y}, {40, 40}, 0, kWidget + 2);
    // The label from 8 pixels right of the lamp to 12 short of the slab's edge: a long one
    // ("Музыка ВЫКЛ") wraps there rather than touch the lamp.
    label =
        Text(t->gameObject, labelName, {offset.x + 22, offset.y}, {132, 90}, 22, TextAlign::Center, kGold);
    label->sortingOrder = kWidget + 2;
    return t;
}

// A recessed plate with a title and `lines` statistics lines; returns the lines' top y.
float Plate(GameObject* group, float top, int lines, const std::string& title) {
    const float h = 36 + lines * kLineH + 16;
    Picture(group, "Plate", UiArt::Cell, {-kColumn, top + h / 2}, {kColumnW, h}, UiArt::CellBorder, kPlate);
    Text(group, "Titre", {-kColumn, top + 26}, {kColumnW - 40, 34}, 28, TextAlign::Center, kGold)->text =
        title;
    return top + 44;
}
}  // namespace

void PauseMenu::Build() {
    GameObject* root = gameObject;
    Picture(root, "Veil", PauseArt::Veil, {0, 0}, {8000, 2400}, 0, kVeil);
    order = kFrame;
    SetFrame(Centred({0, 0}, {920, 680}));

    GameObject* title = Child(root, "Pause");
    PauseLbl = Text(title, "PauseLbl", {0, -290}, {420, 56}, 46, TextAlign::Center, kGold);
    VersionLbl = Text(root, "Version", {380, -300}, {100, 28}, 20, TextAlign::Right, kPale);
    VersionLbl->text = GlobalVars::Version;

    // Statistics: this slot, then all slots. Their labels are the fixed English ones.
    const char* gameNames[] = {"Killed", "Boss", "Dead", "Objects", "Chests", "Experience"};
    const char* totalNames[] = {"TotalKilled", "TotalBoss", "TotalDead", "TotalObjects",
                                "TotalChests", "TotalGold", "LevelMax",  "ExpMax"};
    GameObject* game = Child(root, "GameStatistics");
    float y = Plate(game, -252, 6, "Slot " + std::to_string(GlobalVars::Slot + 1));
    for (size_t i = 0; i < GameStats.size(); ++i)
        GameStats[i] = Text(game, gameNames[i], {-kColumn, y + kLineH * (static_cast<float>(i) + 0.5f)},
                            {kColumnW - 48, kLineH}, kStatsText, TextAlign::Left, kPale);
    GameObject* total = Child(root, "TotalStatistics");
    y = Plate(total, -6, 8, "All slots");
    for (size_t i = 0; i < TotalStats.size(); ++i)
        TotalStats[i] = Text(total, totalNames[i], {-kColumn, y + kLineH * (static_cast<float>(i) + 0.5f)},
                             {kColumnW - 48, kLineH}, kStatsText, TextAlign::Left, kPale);

    ResumeBtn = MakeButton(root, "ResumeBtn", {kColumn, -200});
    ResumeBtn->onClick = [this] { Resume(); };
    QuitBtn = MakeButton(root, "QuitBtn", {kColumn, -92});
    QuitBtn->onClick = [this] { QuitGame(); };
    MainMenuBtn = MakeButton(root, "MainMenuBtn", {kColumn, 16});
    MainMenuBtn->onClick = [this] { MainMenu(); };

    MusicBtn = MakeSwitch(root, "MusicBtn", "MusicTxt", {kColumn - 105, 124}, MusicTxt, MusicLamp);
    MusicBtn->onChanged = [this](bool) { MusicBtnClick(); };
    SoundBtn = MakeSwitch(root, "SoundBtn", "SoundTxt", {kColumn + 105, 124}, SoundTxt, SoundLamp);
    SoundBtn->onChanged = [this](bool) { SoundBtnClick(); };

    const char* flags[] = {PauseArt::FlagFr, PauseArt::FlagEn, PauseArt::FlagRu};
    for (size_t i = 0; i < Languages.size(); ++i) {
        const Vec2 at{kColumn + 140 * (static_cast<float>(i) - 1), 240};
        auto* b = Child(root, Languages[i])->AddComponent<Button>();
        b->normal = Resources::LoadSprite(flags[i]);
        b->pressed = Resources::LoadSprite(std::string(flags[i]) + PauseArt::FlagPressedSuffix);
        b->border = 0;
        b->box = Centred(at, {120, 84});
        b->order = kWidget;
        const std::string code = Languages[i];
        b->onClick = [this, code] { ChooseLanguage(code); };
        LanguageBtns[i] = b;
        LanguageRings[i] = Picture(b->gameObject, "Ring", UiArt::CellHighlight, at, {144, 108},
                                   UiArt::CellBorder, kWidget + 2);
    }
}
