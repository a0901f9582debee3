// Presses on the HUD, in a fixed order (the first piece that matches acts): the tutorial bubbles,
// the skill icons, the pause button, the two potions, the inventory, the skills page, the town
// portal, then the stage-end panels; a press anywhere on the button block is kept from the hero.
// Also the number keys, and the end of a cycle.
#include <algorithm>
#include <string>

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "ui/Bubble.h"
#include "ui/Button.h"
#include "ui/Destinations.h"
#include "ui/GameUI.h"
#include "ui/HudArt.h"
#include "ui/IconCell.h"
#include "ui/PanelManager.h"
#include "ui/ScreenBox.h"
#include "world/StageDirector.h"

namespace {
constexpr int kCycle = GlobalVars::NbStage * 5;

bool Pressed(Button* b, Vec2 p) {
    if (!b->Hit(p)) return false;
    b->Press(p);
    return true;
}
}  // namespace

bool GameUI::NextLevelOpen() const {
    return NextLevel->activeSelf;
}

bool GameUI::ChooseLevelOpen() const {
    return ChooseLevel->activeSelf;
}

void GameUI::NextLvlPannel() {
    NextLevel->SetActive(true);
}

void GameUI::ChooseLvlPannel() {
    UpdateDestinations();
    ChooseLevel->SetActive(true);
}

void GameUI::DrinkEffect(const char* path) {
    // Where the hero stands, not carried by the board.
    Resources::Instantiate(path, nullptr, {0, 0.2f, 0});
}

bool GameUI::ManageClick(Vec2 p) {
    PlayerManager* hero = GlobalVars::Sprite;

    for (int i = 0; i < kTutorials; ++i) {
        Bubble* b = Tutorials[static_cast<size_t>(i)];
        if (b->gameObject->activeSelf && b->Frame().Contains(p)) {
            HideTuto(i);
            return true;
        }
    }
    for (int a = 0; a < kSkills; ++a) {
        const IconCell* icon = Capacities[static_cast<size_t>(a)];
        if (icon->Visible() && Inflated(icon->Area(), Button::MinTouchSize).Contains(p)) {
            if (hero) hero->Activate(a);
            return true;
        }
    }
    if (Pressed(PauseBtn, p)) {
        OpenPause();
        return true;
    }
    if (Pressed(ManaBtn, p)) {
        DrinkManaPotion();
        return true;
    }
    if (Pressed(LifeBtn, p)) {
        DrinkLifePotion();
        return true;
    }
    if (Pressed(InventoryBtn, p)) {
        OpenInventory();
        return true;
    }
    if (Pressed(SkillsBtn, p)) {
        OpenSkillsPage();
        return true;
    }
    if (TownBtn->Hit(p)) {
        if (!TownPortalAllowed()) return false;
        TownBtn->Press(p);
        UseTownPortal();
        return true;
    }
    if (NextLevelOpen()) {
        if (Pressed(YesBtn, p)) {
            if (GlobalVars::CurrentStage % kCycle == kCycle - 1) {
                GlobalVars::ClearPause();
                EndMenu();
            } else if (hero) {
                hero->NextStage();
            }
            NextLevel->SetActive(false);
            return true;
        }
        if (Pressed(NoBtn, p)) {
            NextLevel->SetActive(false);
            GlobalVars::ClearPause();
            return true;
        }
    }
    if (ChooseLevelOpen()) {
        if (Pressed(CloseBtn, p)) {
            ChooseLevel->SetActive(false);
            GlobalVars::ClearPause();
            return true;
        }
        if (ClickDestination(p)) return true;
    }
    return GetBtnBounds().Contains(p);
}

void GameUI::OpenPause() {
    if (Panel* pause = PanelManager::Find(PanelRole::Pause))
        pause->Open();
    else
        Log::Write("HUD: no pause screen in this scene");
}

void GameUI::DrinkLifePotion() {
    HideTuto(6);
    if (GlobalVars::Sprite) GlobalVars::Sprite->DrinkLife();
    DrinkEffect(HudArt::HealingEffect);
}

void GameUI::DrinkManaPotion() {
    if (GlobalVars::Sprite) GlobalVars::Sprite->DrinkMana();
    DrinkEffect(HudArt::ManaEffect);
}

void GameUI::OpenInventory() {
    HideTuto(4);
    if (GlobalVars::Inventory) GlobalVars::Inventory->OpenInventory();
}

void GameUI::OpenSkillsPage() {
    HideTuto(3);
    if (GlobalVars::Inventory) GlobalVars::Inventory->OpenSkills();
}

bool GameUI::TownPortalAllowed() const {
    return GlobalVars::Stage && GlobalVars::Stage->TownPortalAllowed();
}

void GameUI::UseTownPortal() {
    HideTuto(5);
    // The portal replaces whatever question the stage was asking.
    NextLevel->SetActive(false);
    ChooseLevel->SetActive(false);
    // Carried by the HUD, so it outlives the stage it was opened on.
    Resources::Instantiate(HudArt::TownPortalEffect, gameObject, {});
    if (GlobalVars::Sprite) GlobalVars::Sprite->EnterTown();
}

bool GameUI::ClickDestination(Vec2 p) {
    const std::pair<Button*, Destinations::Choice> choices[] = {{CurrentBtn, Destinations::Current},
                                                                {DesertBtn, Destinations::Desert},
                                                                {MeadowBtn, Destinations::Meadow},
                                                                {TundraBtn, Destinations::Tundra},
                                                                {HellBtn, Destinations::Hell}};
    for (auto [b, choice] : choices) {
        if (!b->Hit(p)) continue;
        // A camp that is not offered lets the press through.
        if (!Destinations::IsOn(choice, GlobalVars::MaxStage, GlobalVars::CurrentStage)) continue;
        b->Press(p);
        const int target = Destinations::Target(choice, GlobalVars::MaxStage);
        if (GlobalVars::Sprite) GlobalVars::Sprite->ChangeStage(target);
        ChooseLevel->SetActive(false);
        return true;
    }
    return false;
}

std::vector<Widget*> GameUI::Focusables() const {
    std::vector<Widget*> out;
    if (NextLevelOpen()) out = {YesBtn, NoBtn};
    if (ChooseLevelOpen()) {
        const std::pair<Button*, Destinations::Choice> choices[] = {{CurrentBtn, Destinations::Current},
                                                                    {DesertBtn, Destinations::Desert},
                                                                    {MeadowBtn, Destinations::Meadow},
                                                                    {TundraBtn, Destinations::Tundra},
                                                                    {HellBtn, Destinations::Hell}};
        for (auto [b, choice] : choices)
            if (b->Visible() && Destinations::IsOn(choice, GlobalVars::MaxStage, GlobalVars::CurrentStage))
                out.push_back(b);
        out.push_back(CloseBtn);
    }
    std::erase_if(out, [](Widget* w) { return !w->Visible(); });
    return out;
}

Widget* GameUI::FocusPrompt() const {
    if (NextLevelOpen()) return YesBtn;
    if (ChooseLevelOpen()) {
        const std::vector<Widget*> list = Focusables();
        return list.empty() ? nullptr : list.front();
    }
    return nullptr;
}

bool GameUI::ManageKey(Key key) {
    // The back key on a stage-end panel answers no, as its No and its cross do.
    if (key == Key::Escape && NextLevelOpen()) {
        NextLevel->SetActive(false);
        GlobalVars::ClearPause();
        return true;
    }
    if (key == Key::Escape && ChooseLevelOpen()) {
        ChooseLevel->SetActive(false);
        GlobalVars::ClearPause();
        return true;
    }
    const int k = static_cast<int>(key) - static_cast<int>(Key::Num1);
    if (k < 0 || k >= kSkills) return false;
    if (GlobalVars::Sprite) GlobalVars::Sprite->Activate(k);
    return true;
}

void GameUI::EndMenu() {
    const float wait = GlobalVars::Stage ? GlobalVars::Stage->BeginFadeOut() : 0.8f;
    StartSequence().Wait(wait).Then([] {
        GlobalVars::MaxStage = std::max(GlobalVars::MaxStage, GlobalVars::CurrentStage + 1);
        if (StageDirector* stage = GlobalVars::Stage) {
            stage->Save();
            stage->DeleteStage();
        }
        Log::Write("EndMenu: to the end scene");
        Scenes::Load("End");
    });
}
