// Presses on the HUD, in a fixed order (the first piece that matches acts): the tutorial bubbles,
// the skill icons, the pause button, the two potions, the inventory, the skills page, the town
// portal; a press anywhere on the button block is kept from the hero. (While a stage-end panel is
// open it alone hears presses.) Also the number keys, opening the stage-end panels, and the end of
// a cycle.
#include <algorithm>
#include <string>

#include "actors/PlayerManager.h"
#include "actors/StageActors.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "ui/Bubble.h"
#include "ui/Button.h"
#include "ui/DestinationPanel.h"
#include "ui/GameUI.h"
#include "ui/HudArt.h"
#include "ui/IconCell.h"
#include "ui/NextStagePanel.h"
#include "ui/PanelManager.h"
#include "ui/ScreenBox.h"
#include "world/StageDirector.h"

namespace {
bool Pressed(Button* b, Vec2 p) {
    if (!b->Hit(p)) return false;
    b->Press(p);
    return true;
}
}  // namespace

bool GameUI::NextLevelOpen() const {
    return nextStage_->IsOpen();
}

bool GameUI::ChooseLevelOpen() const {
    return destinations_->IsOpen();
}

void GameUI::NextLvlPannel() {
    nextStage_->Open();
}

void GameUI::ChooseLvlPannel() {
    // The camps' looks are right on the frame it opens.
    destinations_->Refresh();
    destinations_->Open();
}

void GameUI::DrinkEffect(const char* path) {
    // Where the hero stands, not carried by the board.
    Resources::Instantiate(path, nullptr, {0, 0.2f, 0});
}

bool GameUI::ManageClick(Vec2 p) {
    PlayerManager* hero = Hero();

    for (int i = 0; i < kTutorials; ++i) {
        Bubble* b = tutorials_[static_cast<size_t>(i)];
        if (b->gameObject->activeSelf && b->Frame().Contains(p)) {
            HideTuto(i);
            return true;
        }
    }
    for (int a = 0; a < kSkills; ++a) {
        const IconCell* icon = capacities_[static_cast<size_t>(a)];
        if (icon->Visible() && Inflated(icon->Area(), Button::MinTouchSize).Contains(p)) {
            if (hero) hero->Activate(a);
            return true;
        }
    }
    if (Pressed(pauseBtn_, p)) {
        OpenPause();
        return true;
    }
    if (Pressed(manaBtn_, p)) {
        DrinkManaPotion();
        return true;
    }
    if (Pressed(lifeBtn_, p)) {
        DrinkLifePotion();
        return true;
    }
    if (Pressed(inventoryBtn_, p)) {
        OpenInventory();
        return true;
    }
    if (Pressed(skillsBtn_, p)) {
        OpenSkillsPage();
        return true;
    }
    if (townBtn_->Hit(p)) {
        if (!TownPortalAllowed()) return false;
        townBtn_->Press(p);
        UseTownPortal();
        return true;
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
    if (Hero()) Hero()->DrinkLife();
    DrinkEffect(HudArt::HealingEffect);
}

void GameUI::DrinkManaPotion() {
    if (Hero()) Hero()->DrinkMana();
    DrinkEffect(HudArt::ManaEffect);
}

void GameUI::OpenInventory() {
    HideTuto(4);
    if (Bag()) Bag()->OpenInventory();
}

void GameUI::OpenSkillsPage() {
    HideTuto(3);
    if (Bag()) Bag()->OpenSkills();
}

bool GameUI::TownPortalAllowed() const {
    return Director() && Director()->TownPortalAllowed();
}

void GameUI::UseTownPortal() {
    HideTuto(5);
    // The portal replaces whatever question the stage was asking (the pad's portal button may come
    // while one is up); the world stays held for the journey.
    nextStage_->Withdraw();
    destinations_->Withdraw();
    // Carried by the HUD, so it outlives the stage it was opened on.
    Resources::Instantiate(HudArt::TownPortalEffect, gameObject, {});
    if (Hero()) Hero()->EnterTown();
}

std::vector<Widget*> GameUI::Focusables() const {
    // In play the pad walks the hero; the stage-end panels above the HUD take the focus themselves.
    return {};
}

bool GameUI::ManageKey(Key key) {
    const int k = static_cast<int>(key) - static_cast<int>(Key::Num1);
    if (k < 0 || k >= kSkills) return false;
    if (Hero()) Hero()->Activate(k);
    return true;
}

void GameUI::EndMenu() {
    const float wait = Director() ? Director()->BeginFadeOut() : 0.8f;
    StartSequence().Wait(wait).Then([held = Ref<StageActors>(Stage())] {
        GlobalVars::MaxStage = std::max(GlobalVars::MaxStage, GlobalVars::CurrentStage + 1);
        if (StageActors* running = held.get()) {
            StageDirector& stage = running->Director();
            stage.Save();
            stage.DeleteStage();
        }
        Log::Write("EndMenu: to the end scene");
        Scenes::Load("End");
    });
}
