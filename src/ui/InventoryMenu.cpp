#include "ui/InventoryMenu.h"

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "ui/Button.h"
#include "ui/GameUI.h"
#include "ui/IconCell.h"
#include "ui/InventoryLayout.h"
#include "ui/ItemInfoPanel.h"
#include "ui/PanelManager.h"
#include "ui/SkillMenu.h"
#include "ui/TextBox.h"
#include "ui/Toggle.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"

using namespace InventoryLayout;

InventoryMenu::InventoryMenu() {
    role = PanelRole::Inventory;
    priority = PanelPriority::Inventory;
    pausesWorld = true;
}

Inventory* InventoryMenu::Model() const {
    return Bag();
}

void InventoryMenu::Awake() {
    Panel::Awake();
    ScreenBox frameBox;
    frameBox.size = {kPanelW, kPanelH};
    order = kOrder;
    SetFrame(frameBox);
    Build();
    mainWidget = cells_.front();
    UpdateTexts();
    skills_ = SkillMenu::Create(nullptr);
    skills_->pausesWorld = false;
    skills_->priority = priority + 1;
    if (skills_->CloseBtn)
        skills_->CloseBtn->onClick = [this] {
            if (Inventory* inv = Model()) inv->Close();
        };
}

void InventoryMenu::StageHanded() {
    Inventory* inv = Model();
    if (inv == viewed_.get()) return;
    LetGoOfBag();
    viewed_ = inv;
    if (inv) inv->View = this;
}

void InventoryMenu::LetGoOfBag() {
    if (Inventory* inv = viewed_.get(); inv && inv->View == this) inv->View = nullptr;
    viewed_ = nullptr;
}

void InventoryMenu::OnDestroy() {
    LetGoOfBag();
    Panel::OnDestroy();
}

namespace {
// The screen's bubbles: the points (0), selecting a bag item (1), placing it (2).
constexpr size_t kSelectTuto = 1, kPlaceTuto = 2;
GameObject* Child(GameObject* parent, const char* name) {
    return World::Current().Create(name, parent);
}
ScreenBox Centred(Vec2 centre, Vec2 size) {
    ScreenBox b;
    b.offset = centre;
    b.size = size;
    return b;
}
}  // namespace

TextBox* InventoryMenu::FigureText(const std::string& name) {
    for (auto& [n, t] : figures_)
        if (n == name) return t;
    return nullptr;
}

const std::string& InventoryMenu::Figure(const char* name) const {
    static const std::string none;
    for (const auto& [n, t] : figures_)
        if (n == name) return t->text;
    return none;
}

void InventoryMenu::Build() {
    // The game dimmed behind the screen.
    auto* dim = Child(gameObject, "Dim")->AddComponent<UiImage>();
    dim->sprite = Resources::LoadSprite(kBacking);
    dim->box.size = {4000, 4000};
    dim->color = {1, 1, 1, 0.55f};
    dim->sortingOrder = kOrder - 2;
    auto* backing = Child(gameObject, "Backing")->AddComponent<UiImage>();
    backing->sprite = Resources::LoadSprite(kBacking);
    backing->box.size = {kPanelW - 24, kPanelH - 24};
    backing->color = {1, 1, 1, 0.7f};
    backing->sortingOrder = kOrder - 1;
    inventoryPage_ = Child(gameObject, "Inventory");
    skillsPage_ = Child(gameObject, "Skills");
    // The hero's figure behind the slots.
    auto* figure = Child(inventoryPage_, "Figure")->AddComponent<UiImage>();
    figure->sprite = Resources::LoadSprite("Art/UI/InventoryFigure");
    figure->box = Centred(kFigureCentre, kFigureSize);
    figure->sortingOrder = kOrder + 1;
    for (size_t s = 0; s < slots_.size(); ++s) {
        GameObject* o = Child(inventoryPage_, "Slot");
        IconCell* cell = o->AddComponent<IconCell>();
        cell->order = kOrder + 2;
        cell->box = Centred(kSlotCentres[s], {kSlotSize, kSlotSize});
        slots_[s] = cell;
        slotCircles_[s] = o->AddComponent<UiImage>();
        slotIcons_[s] = o->AddComponent<UiImage>();
    }
    inventoryTitle_ = Child(inventoryPage_, "TitleLbl")->AddComponent<TextBox>();
    inventoryTitle_->box = Centred(kBagTitle, {3 * kCellStep, 40});
    inventoryTitle_->pixelHeight = 30;
    inventoryTitle_->align = TextAlign::Left;
    inventoryTitle_->color = {UiArt::LabelR, UiArt::LabelG, UiArt::LabelB, 1};
    inventoryTitle_->sortingOrder = kOrder + 2;
    for (int c = 0; c < Inventory::BagSize; ++c) {
        GameObject* o = Child(inventoryPage_, "Cell");
        IconCell* cell = o->AddComponent<IconCell>();
        cell->order = kOrder + 2;
        cell->box = Centred(CellCentre(c), {kCellSize, kCellSize});
        cells_.push_back(cell);
        cellCircles_.push_back(o->AddComponent<UiImage>());
        cellIcons_.push_back(o->AddComponent<UiImage>());
    }
    for (auto* list : {&cellCircles_, &cellIcons_})
        for (UiImage* img : *list) img->useRect = true;
    for (size_t s = 0; s < 6; ++s) slotCircles_[s]->useRect = slotIcons_[s]->useRect = true;
    skillsBtn_ = Child(inventoryPage_, "SkillsBtn")->AddComponent<Button>();
    skillsBtn_->box = Centred(kPageButton, kPageButtonSize);
    skillsBtn_->order = kOrder + 2;
    close_ = Child(gameObject, "Close")->AddComponent<Button>();
    close_->box = Centred(kClose, {kCloseSize, kCloseSize});
    close_->label = "X";
    close_->labelHeight = 34;
    close_->order = kOrder + 6;
    BuildCharacter();
    BuildLevelUp();
    BuildSkillsPage();
    objectInfo_ = Child(gameObject, "ObjectInfo")->AddComponent<ItemInfoPanel>();
    objectInfo_->Build(kOrder + 10, false);
    equippedInfo_ = Child(gameObject, "EquippedInfo")->AddComponent<ItemInfoPanel>();
    equippedInfo_->Build(kOrder + 10, true);
    BuildTutos();
}

void InventoryMenu::BuildSkillsPage() {
    skillsTitle_ = Child(skillsPage_, "TitleLbl")->AddComponent<TextBox>();
    skillsTitle_->box = Centred({0, -300}, {600, 44});
    skillsTitle_->pixelHeight = 34;
    skillsTitle_->color = {UiArt::LabelR, UiArt::LabelG, UiArt::LabelB, 1};
    skillsTitle_->sortingOrder = kOrder + 2;
    GameObject* tabs = Child(skillsPage_, "Tabs");
    for (size_t k = 0; k < tabs_.size(); ++k) {
        tabs_[k] = Child(tabs, "Tab")->AddComponent<Button>();
        tabs_[k]->box = Centred({-330 + 220 * static_cast<float>(k), -220}, {200, 80});
        tabs_[k]->order = kOrder + 2;
        tabs_[k]->onClick = [this, k] {
            if (Inventory* inv = Model()) inv->SkillTab = static_cast<int>(k) + 1;
        };
    }
    inventoryBtn_ = Child(skillsPage_, "InventoryBtn")->AddComponent<Button>();
    inventoryBtn_->box = Centred(kPageButton, kPageButtonSize);
    inventoryBtn_->order = kOrder + 2;
}

void InventoryMenu::BuildTutos() {
    GameObject* tutos = Child(gameObject, "Tutos");
    for (size_t i = 0; i < tutos_.size(); ++i) {
        GameObject* o = Child(tutos, i == 0 ? "TutoPoints" : i == 1 ? "TutoSelect" : "TutoPlace");
        auto* under = Child(o, "Backing")->AddComponent<UiImage>();
        under->sprite = Resources::LoadSprite(kBacking);
        under->box = Centred(kTutoCentres[i], kTutoSize - Vec2{16, 16});
        under->color = {1, 1, 1, 0.85f};
        under->sortingOrder = kOrder + 19;
        auto* back = o->AddComponent<UiImage>();
        back->sprite = Resources::LoadSprite(UiArt::Panel);
        back->border = UiArt::PanelBorder;
        back->box = Centred(kTutoCentres[i], kTutoSize);
        back->sortingOrder = kOrder + 20;
        back->color = {1, 1, 1, 0.96f};
        tutoTitles_[i] = Child(o, "TitreTxt")->AddComponent<TextBox>();
        tutoTitles_[i]->box =
            Centred(kTutoCentres[i] + Vec2{0, -kTutoSize.y / 2 + 30}, {kTutoSize.x - 64, 30});
        tutoTitles_[i]->pixelHeight = 24;
        tutoTitles_[i]->color = {UiArt::LabelR, UiArt::LabelG, UiArt::LabelB, 1};
        tutoTitles_[i]->sortingOrder = kOrder + 21;
        tutoTexts_[i] = Child(o, "InfoTxt")->AddComponent<TextBox>();
        // 32 pixels in from the frame's sides, under the title, above the bottom rim.
        tutoTexts_[i]->box = Centred(kTutoCentres[i] + Vec2{0, 18}, {kTutoSize.x - 64, kTutoSize.y - 80});
        tutoTexts_[i]->pixelHeight = 20;
        tutoTexts_[i]->sortingOrder = kOrder + 21;
        tutos_[i] = o;
        o->SetActive(false);
    }
}

void InventoryMenu::UpdateTexts() {
    if (inventoryTitle_) inventoryTitle_->text = GlobalVars::SetText(78);
    if (skillsTitle_) skillsTitle_->text = GlobalVars::SetText(79);
    if (skillsBtn_) skillsBtn_->label = GlobalVars::SetText(79);
    if (inventoryBtn_) inventoryBtn_->label = GlobalVars::SetText(78);
    for (size_t k = 0; k < tabs_.size(); ++k)
        if (tabs_[k]) tabs_[k]->label = GlobalVars::SetText(82, std::to_string(k + 1));
    for (auto& [id, t] : labels_) t->text = GlobalVars::SetText(id) + (id == 60 ? "" : " :");
    static const int kUp[4] = {61, 62, 63, 64}, kDesc[4] = {295, 296, 297, 298};
    for (size_t a = 0; a < 4; ++a)
        if (upDescs_[a]) {
            // Wrapped to the panel's width rather than at the text's own breaks.
            std::string text = GlobalVars::SetText(kDesc[a]);
            for (char& ch : text)
                if (ch == '\n') ch = ' ';
            upDescs_[a]->text = text;
            (void)kUp;
        }
    static const int kTutoText[3] = {317, 320, 314};
    static const int kTutoPadText[3] = {417, 418, 419};  // naming the pad's A instead of a tap
    for (size_t i = 0; i < 3; ++i)
        if (tutoTexts_[i]) {
            tutoTitles_[i]->text = GlobalVars::SetText(310);
            std::string text = GlobalVars::SetText(GameUI::PadTexts() ? kTutoPadText[i] : kTutoText[i]);
            // The bubbles are wide enough for their own line breaks to be left to the wrapping.
            for (char& ch : text)
                if (ch == '\n') ch = ' ';
            tutoTexts_[i]->text = text;
        }
    if (objectInfo_) objectInfo_->UpdateTexts();
    if (equippedInfo_) equippedInfo_->UpdateTexts();
    if (Inventory* inv = Model()) inv->UpdateTexts();
}

void InventoryMenu::OpenScreen() {
    Open();
    ContentChanged();
}

void InventoryMenu::CloseScreen() {
    if (skills_ && skills_->IsOpen()) skills_->Close();
    Close();
}

void InventoryMenu::OnClose() {
    // Closed by the frame (Escape reaching Panel::ManageKey): the model closes too, and saves.
    if (Inventory* inv = Model(); inv && inv->Opened) inv->Close();
}

void InventoryMenu::ContentChanged() {
    if (!IsOpen()) return;
    RefreshItems();
    RefreshPage();
}

std::shared_ptr<SpriteAsset> InventoryMenu::IconOf(const Dropped& item) {
    if (item.Class() == ItemClass::Dropped) return Resources::LoadSprite("Art/Game/" + item.Type());
    if (auto* r = item.gameObject->GetComponent<SpriteRenderer>(); r && r->sprite) return r->sprite;
    return nullptr;
}

namespace {
void ShowItem(UiImage* icon, UiImage* circle, const IconCell* cell, const Dropped* item,
              const std::shared_ptr<SpriteAsset>& look) {
    icon->enabled = circle->enabled = item != nullptr;
    if (!item) return;
    const Rect r = cell->Area();
    icon->sprite = look;
    icon->rect = {r.x + 8, r.y + 6, r.width - 16, r.height - 16};
    icon->sortingOrder = cell->order + 2;
    circle->sprite = nullptr;
    if (item->Circle)
        if (auto* cr = item->Circle->GetComponent<SpriteRenderer>()) circle->sprite = cr->sprite;
    circle->rect = {r.x + 6, r.y + r.height * 0.55f, r.width - 12, r.height * 0.38f};
    circle->sortingOrder = cell->order + 1;
}
}  // namespace

void InventoryMenu::RefreshItems() {
    Inventory* inv = Model();
    if (!inv) return;
    for (size_t s = 0; s < slots_.size(); ++s) {
        const Dropped* item = inv->SlotItem(kEquipSlots[s]);
        ShowItem(slotIcons_[s], slotCircles_[s], slots_[s], item, item ? IconOf(*item) : nullptr);
        slots_[s]->SetHighlight(static_cast<int>(s) == placeHere_ && !levelUp_->activeSelf);
    }
    for (int c = 0; c < Inventory::BagSize; ++c) {
        const Dropped* item = inv->BagItem(c);
        const auto i = static_cast<size_t>(c);
        ShowItem(cellIcons_[i], cellCircles_[i], cells_[i], item, item ? IconOf(*item) : nullptr);
        cells_[i]->SetHighlight(c == inv->SelectedObj);
    }
}

void InventoryMenu::RefreshPage() {
    Inventory* inv = Model();
    if (!inv) return;
    const bool skills = inv->Page == InventoryPage::Skills;
    inventoryPage_->SetActive(!skills);
    // The skills page proper is the SkillMenu panel; this screen's own page stays empty under it.
    skillsPage_->SetActive(false);
    // The skills page has its own Close; this screen's X would show past the page's frame.
    close_->gameObject->SetActive(!skills);
    if (skills_ && skills && !skills_->IsOpen()) skills_->Open();
    if (skills_ && !skills && skills_->IsOpen()) skills_->Close();
    for (size_t k = 0; k < tabs_.size(); ++k)
        tabs_[k]->interactable = static_cast<int>(k) + 1 != inv->SkillTab;
    if (inv->SelectedObj < 0) {
        objectInfo_->Hide();
        equippedInfo_->Hide();
        placeHere_ = -1;
    }
    for (size_t i = 0; i < tutos_.size(); ++i) {
        // The select and place bubbles are about the bag and the slots: the skills page, drawn
        // over this screen's page, keeps them for the next visit to the inventory page.
        const bool bagBubble = i == kSelectTuto || i == kPlaceTuto;
        tutos_[i]->SetActive(inv->TutoShown[i] && !(bagBubble && skills));
    }
    // The description cards open over the character panel: the rows they reach are hidden whole, so
    // no card's edge cuts a line and no scrap of one shows in the gap between two cards.
    float covered = -1e9f;
    if (objectInfo_->Shown()) covered = kInfoTopLeft.y + ScreenOrigin().y + objectInfo_->Height();
    if (objectInfo_->Shown() && equippedInfo_->Shown()) covered += 8 + equippedInfo_->Height();
    for (auto& entry : labels_) entry.second->enabled = entry.second->Area().y >= covered + 4;
    for (auto& entry : figures_) entry.second->enabled = entry.second->Area().y >= covered + 4;
    RefreshCharacter();
}

void InventoryMenu::LateUpdate() {
    Panel::LateUpdate();
    if (!IsOpen()) return;
    RefreshCharacter();
    RefreshItems();
    RefreshPage();
}

Rect InventoryMenu::SlotArea(int slot) const {
    return slots_[static_cast<size_t>(slot)]->Area();
}
Rect InventoryMenu::CellArea(int cell) const {
    return cells_[static_cast<size_t>(cell)]->Area();
}
Rect InventoryMenu::CloseArea() const {
    return close_->HitArea();
}
Rect InventoryMenu::SkillsButtonArea() const {
    return skillsBtn_->HitArea();
}
Rect InventoryMenu::InventoryButtonArea() const {
    return inventoryBtn_->HitArea();
}
Rect InventoryMenu::PlusArea(int attribute) const {
    return plus_[static_cast<size_t>(attribute)]->HitArea();
}
Rect InventoryMenu::TrashArea() const {
    return objectInfo_->Trash()->HitArea();
}
Rect InventoryMenu::StarArea() const {
    return objectInfo_->Star()->HitArea();
}
bool InventoryMenu::TutoDrawn(int index) const {
    return tutos_[static_cast<size_t>(index)]->activeSelf;
}

Rect InventoryMenu::TutoArea(int index) const {
    return Centred(kTutoCentres[static_cast<size_t>(index)], kTutoSize).OnScreen();
}

void InventoryMenu::OnScreenResized() {
    Inventory* inv = Model();
    if (const Dropped* item = inv ? inv->BagItem(inv->SelectedObj) : nullptr) {
        // As SelectCell places them, leaving the tutorials as they are.
        objectInfo_->SetInfo(*item, kInfoTopLeft + ScreenOrigin(), true);
        const auto slot = Inventory::SlotFor(item->GetItemKind());
        const Dropped* worn = slot && inv->MayEquip(*item) ? inv->SlotItem(*slot) : nullptr;
        if (worn && equippedInfo_->Shown())
            equippedInfo_->SetInfo(*worn, kInfoTopLeft + ScreenOrigin() + Vec2{0, objectInfo_->Height() + 8},
                                   false);
    } else {
        // A worn item's card: it comes back at the next tap on its slot.
        objectInfo_->Hide();
        equippedInfo_->Hide();
    }
}

void InventoryMenu::SelectCell(int cell) {
    Inventory* inv = Model();
    Dropped* item = inv->BagItem(cell);
    inv->SelectedObj = cell;
    const Rect area = CellArea(cell);
    (void)area;
    objectInfo_->SetInfo(*item, kInfoTopLeft + ScreenOrigin(), true);
    placeHere_ = -1;
    equippedInfo_->Hide();
    if (inv->MayEquip(*item)) {
        const EquipSlot slot = *Inventory::SlotFor(item->GetItemKind());
        for (size_t s = 0; s < kEquipSlots.size(); ++s)
            if (kEquipSlots[s] == slot) placeHere_ = static_cast<int>(s);
        if (const Dropped* worn = inv->SlotItem(slot))
            equippedInfo_->SetInfo(*worn, kInfoTopLeft + ScreenOrigin() + Vec2{0, objectInfo_->Height() + 8},
                                   false);
        inv->HideTuto(1);
        inv->ShowTuto(2);
    }
}

bool InventoryMenu::TapSlot(int s, Vec2 p) {
    Inventory* inv = Model();
    const EquipSlot slot = kEquipSlots[static_cast<size_t>(s)];
    const Dropped* selected = inv->BagItem(inv->SelectedObj);
    const bool fits =
        selected && inv->MayEquip(*selected) && Inventory::SlotFor(selected->GetItemKind()) == slot;
    if (fits) {
        inv->Equip(inv->SelectedObj);
    } else {
        inv->Unselect();
        equippedInfo_->Hide();
        if (const Dropped* worn = inv->SlotItem(slot))
            objectInfo_->SetInfo(*worn, kInfoTopLeft + ScreenOrigin(), false);
        else
            objectInfo_->Hide();
    }
    (void)p;
    inv->HideTuto(2);
    return true;
}

bool InventoryMenu::ManageClick(Vec2 p) {
    Inventory* inv = Model();
    if (!IsOpen() || !inv) return false;
    if (skills_ && skills_->IsOpen()) {
        skills_->ManageClick(p);
        return true;
    }
    // 1. A bubble goes away when tapped.
    for (size_t i = 0; i < tutos_.size(); ++i)
        if (tutos_[i]->activeSelf && TutoArea(static_cast<int>(i)).Contains(p)) {
            inv->HideTuto(static_cast<int>(i));
            return true;
        }
    // 2, 3. The selected bag item's cross and star.
    if (inv->SelectedObj >= 0 && objectInfo_->Shown() && objectInfo_->Trash()->Visible()) {
        if (objectInfo_->Trash()->Press(p)) {
            inv->Remove(inv->SelectedObj);
            objectInfo_->Hide();
            equippedInfo_->Hide();
            return true;
        }
        if (objectInfo_->Star()->Press(p)) {
            inv->SetFavorite(inv->SelectedObj);
            if (const Dropped* item = inv->BagItem(inv->SelectedObj))
                objectInfo_->SetFavorite(item->GetFavorite());
            return true;
        }
    }
    const bool skills = inv->Page == InventoryPage::Skills;
    if (skills) {
        // 4. The skill tabs (their pages come with the skills).
        for (Button* tab : tabs_)
            if (tab->Press(p)) return true;
        // 7. Back to the inventory page.
        if (inventoryBtn_->Press(p)) {
            inv->Page = InventoryPage::Inventory;
            RefreshPage();
            return true;
        }
    } else {
        // 5. The attribute buttons, while points are left.
        if (levelUp_->activeSelf)
            for (Button* plus : plus_)
                if (plus->Press(p)) return true;
        // 8. To the skills page.
        if (skillsBtn_->Press(p)) {
            inv->Unselect();
            inv->SkillTab = 1;
            inv->Page = InventoryPage::Skills;
            RefreshPage();
            return true;
        }
    }
    // 9. Close: saves.
    if (close_->Press(p)) {
        inv->Close();
        return true;
    }
    if (!skills) {
        // 10. The slots, unless the attribute panel covers them.
        const bool pointsLeft = Hero() && Hero()->progress.CaracPoints > 0;
        if (!pointsLeft)
            for (size_t s = 0; s < slots_.size(); ++s)
                if (SlotArea(static_cast<int>(s)).Contains(p)) return TapSlot(static_cast<int>(s), p);
        // 11. The bag's filled cells.
        for (int c = 0; c < Inventory::BagSize; ++c)
            if (inv->BagItem(c) && CellArea(c).Contains(p)) {
                SelectCell(c);
                return true;
            }
    }
    // 12. Nothing.
    inv->Unselect();
    inv->HideTuto(2);
    objectInfo_->Hide();
    equippedInfo_->Hide();
    placeHere_ = -1;
    return false;
}

std::vector<Widget*> InventoryMenu::Focusables() const {
    std::vector<Widget*> out;
    Inventory* inv = Model();
    if (!inv || inv->Page == InventoryPage::Skills) return out;
    const bool pointsLeft = Hero() && Hero()->progress.CaracPoints > 0;
    if (!pointsLeft) out.insert(out.end(), slots_.begin(), slots_.end());
    out.insert(out.end(), cells_.begin(), cells_.end());
    for (Widget* b : Panel::Focusables()) out.push_back(b);
    return out;
}

Widget* InventoryMenu::FocusPrompt() const {
    return placeHere_ >= 0 ? slots_[static_cast<size_t>(placeHere_)] : nullptr;
}

Panel* InventoryMenu::FocusHolder() {
    return skills_ && skills_->IsOpen() ? static_cast<Panel*>(skills_) : this;
}

bool InventoryMenu::ManageKey(Key key) {
    Inventory* inv = Model();
    if (!inv) return false;
    if (key == Key::Escape && IsOpen()) {
        inv->Close();
        return true;
    }
    // On the open screen I and C turn to their page, as the page buttons do.
    if (key == Key::C && IsOpen() && inv->Page != InventoryPage::Skills) {
        inv->Unselect();
        inv->SkillTab = 1;
        inv->Page = InventoryPage::Skills;
        RefreshPage();
        return true;
    }
    if (key == Key::I && IsOpen() && inv->Page == InventoryPage::Skills) {
        inv->Page = InventoryPage::Inventory;
        RefreshPage();
        return true;
    }
    // I and C open the screen when nothing else covers the game.
    if ((key == Key::I || key == Key::C) && !IsOpen() && !PanelManager::TopFullScreen()) {
        if (key == Key::I)
            inv->OpenInventory();
        else
            inv->OpenSkills();
        return true;
    }
    return false;
}
