#pragma once
// The inventory screen: a full-screen panel over the inventory's model (items/Inventory). The
// inventory page shows the character panel (figures refreshed every frame, and while attribute
// points are left the panel of the four attributes with their buttons), the hero's figure with the
// six slots, the 28-cell bag, and the two descriptions (the tapped bag item, the worn item it would
// replace, side by side); the skills page has its tabs and an empty page for now. Taps: a bag item
// selects it and marks the slot it would go to, the marked slot then takes it (the worn item goes
// to its cell); the star marks a favourite; the cross throws the item away. I opens the inventory,
// C the skills page, Escape and the close button close and save.
//
//   InventoryMenu.cpp       building the screen, opening and closing, the taps and keys
//   InventoryCharacter.cpp  the character panel and the attribute points
#include <array>
#include <vector>

#include <memory>
#include <string>
#include <utility>

#include "items/InventoryView.h"
#include "ui/Panel.h"

class Button;
class Dropped;
class IconCell;
class Inventory;
class ItemInfoPanel;
class TextBox;
class UiImage;

class SkillMenu;

class InventoryMenu : public Panel, public InventoryView {
public:
    COMPONENT(InventoryMenu)
    InventoryMenu();
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void UpdateTexts() override;
    // The item cards are placed from the screen's centre when shown: shown again for the new centre.
    void OnScreenResized() override;
    bool ManageClick(Vec2 screenPoint) override;
    bool ManageKey(Key key) override;
    // The bag's cells, the slots and the buttons; the skills page's own while it shows.
    std::vector<Widget*> Focusables() const override;
    // The slot that takes the chosen bag item, so that a second A wears it.
    Widget* FocusPrompt() const override;
    Panel* FocusHolder() override;

    // InventoryView
    void OpenScreen() override;
    void CloseScreen() override;
    void ContentChanged() override;

    // Where things are, in screen pixels (tests tap them).
    Rect SlotArea(int slot) const;  // in the order of kEquipSlots
    Rect CellArea(int cell) const;
    Rect CloseArea() const;
    Rect SkillsButtonArea() const;
    Rect InventoryButtonArea() const;
    Rect PlusArea(int attribute) const;
    Rect TrashArea() const;
    Rect StarArea() const;
    Rect TutoArea(int index) const;
    // Whether bubble `index` is drawn now.
    bool TutoDrawn(int index) const;
    // What a text of the character panel shows now (tests read the figures).
    const std::string& Figure(const char* name) const;
    ItemInfoPanel* ObjectInfo() const { return objectInfo_; }
    ItemInfoPanel* EquippedInfo() const { return equippedInfo_; }

protected:
    void OnClose() override;
    // The stage's bag gets this screen as its view.
    void StageHanded() override;

private:
    // The skills page: its own panel drawn over this one, given this screen's presses while the
    // inventory shows its skills page (the inventory screen alone pauses the world and takes input).
    SkillMenu* skills_ = nullptr;
    Inventory* Model() const;
    // The bag this screen is the view of, to be let go when the screen goes.
    Ref<Inventory> viewed_;
    void LetGoOfBag();
    void Build();
    void BuildCharacter();
    void BuildLevelUp();
    void BuildSkillsPage();
    void BuildTutos();
    void RefreshCharacter();
    void RefreshItems();
    void RefreshPage();
    void SelectCell(int cell);
    bool TapSlot(int slot, Vec2 p);
    static std::shared_ptr<SpriteAsset> IconOf(const Dropped& item);

    GameObject* inventoryPage_ = nullptr;
    GameObject* skillsPage_ = nullptr;
    GameObject* character_ = nullptr;
    GameObject* levelUp_ = nullptr;
    std::array<IconCell*, 6> slots_{};
    std::array<UiImage*, 6> slotIcons_{}, slotCircles_{};
    std::vector<IconCell*> cells_;
    std::vector<UiImage*> cellIcons_, cellCircles_;
    Button* close_ = nullptr;
    Button* skillsBtn_ = nullptr;
    Button* inventoryBtn_ = nullptr;
    std::array<Button*, 4> plus_{};
    std::array<Button*, 4> tabs_{};
    std::array<GameObject*, 3> tutos_{};
    std::array<TextBox*, 3> tutoTexts_{}, tutoTitles_{};
    ItemInfoPanel* objectInfo_ = nullptr;
    ItemInfoPanel* equippedInfo_ = nullptr;
    // Slot marked for the selected item, -1 for none.
    int placeHere_ = -1;
    // Texts of the character panel by name ("LevelTxt"...), and the labels.
    std::vector<std::pair<std::string, TextBox*>> figures_;
    std::vector<std::pair<int, TextBox*>> labels_;
    TextBox* inventoryTitle_ = nullptr;
    TextBox* skillsTitle_ = nullptr;
    TextBox* leftPoints_ = nullptr;
    std::array<TextBox*, 4> upTexts_{}, upDescs_{};
    TextBox* FigureText(const std::string& name);
};
