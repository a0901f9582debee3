#include "actors/InputManager.h"

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "items/Inventory.h"
#include "platform/Input.h"

void InputManager::Update() {
    if (Delay > 0) {
        Delay = (Delay + 1) % 10;
        return;
    }
    bool handled = false;
    if (Input::PointerHeld()) {
        // The full-screen panels (pause screen, shop, quest screen, inventory) and the HUD come first
        // once they exist; none of them is open yet, so the press goes to the hero.
        handled = GlobalVars::Sprite && GlobalVars::Sprite->ManageClick();
    }
    if (!handled) handled = Keys();
    if (handled) ++Delay;
}

bool InputManager::Keys() {
    PlayerManager* hero = GlobalVars::Sprite;
    if (Input::KeyPressed(Key::Escape)) {
        // Escape closes the open panel or opens the pause screen; no panel exists yet.
        return false;
    }
    if (Input::KeyPressed(Key::I) || Input::KeyPressed(Key::C)) {
        // The inventory and skills pages come with the inventory screen.
        return false;
    }
    if (Input::KeyPressed(Key::H)) {
        if (hero) hero->DrinkLife();
        return true;
    }
    if (Input::KeyPressed(Key::M)) {
        if (hero) hero->DrinkMana();
        return true;
    }
    // 1 to 8 use the skills, which come with the spells.
    return false;
}
