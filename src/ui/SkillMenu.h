#pragma once
// The skills page: the second page of the inventory screen, a full-screen panel of its own. Four
// tabs ("Level 1" to "Level 4") show two skills each: the icon, the name, the level with the
// current effect and the effect at the next level, the requirement when the hero's level is below
// the tab's, and a "+" button that spends one skill point on the skill. The remaining points are
// shown while points can be spent on the tab. Everything it shows and every rule of buying comes
// from items/SkillTree; the purchase is the hero's AddSpellPoint.
//
// The seam with the inventory screen: the screen creates the page once with SkillMenu::Create(its
// own object) and calls Open() from its skills tab (Inventory::OpenSkills) and the C key; closing
// the page (Escape, the close button) hides it. Built in code (SkillLayout.cpp); widgets are named
// "Tabs/Tab<i>", "Skill<k>/Titre<k>", "Level<k>", "Desc<k>", "Next<k>", "Req<k>", "PlusBtn<k>",
// "Icon<k>", "LeftPoints", "CloseBtn".
#include <array>

#include "ui/Panel.h"

class Button;
class IconCell;
class TextBox;
class UiImage;
class GameObject;

class SkillMenu : public Panel {
public:
    COMPONENT(SkillMenu)
    static constexpr const char* Role = "skills";

    struct SkillSlot {
        IconCell* Icon = nullptr;
        TextBox* Titre = nullptr;
        TextBox* Level = nullptr;
        TextBox* Desc = nullptr;
        TextBox* Next = nullptr;
        TextBox* Req = nullptr;
        Button* PlusBtn = nullptr;
    };
    std::array<Button*, 4> Tabs{};
    UiImage* TabUp = nullptr;  // the current tab's glow
    std::array<SkillSlot, 2> Slots{};
    TextBox* TitleLbl = nullptr;
    UiImage* LeftMagic = nullptr;
    TextBox* LeftMagicTxt = nullptr;
    Button* CloseBtn = nullptr;
    int SkillTab = 1;

    // The page as a child of `parent` (or a root), closed.
    static SkillMenu* Create(GameObject* parent = nullptr);

    SkillMenu();
    void Awake() override;
    void UpdateTexts() override;

    // Shows tab k (1 to 4): both of its skills, the buttons the rules allow.
    void ShowTab(int k);
    // Fills the slot of skill num (1 to 8) of the current tab; any other num does nothing.
    void setDescCapa(int num);
    // One point into skill `slot` (0 or 1) of the current tab, when the rules allow it.
    void Plus(int slot);

protected:
    void OnOpen() override;

private:
    void Build();
    void UpdateButtons();
};
