#include "ui/PanelManager.h"

#include <algorithm>
#include <string>

#include "actors/PlayerManager.h"
#include "core/GlobalVars.h"
#include "platform/Backdrop.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "ui/Panel.h"

namespace {
std::vector<Ref<Panel>>& Registered() {
    static std::vector<Ref<Panel>> list;
    return list;
}
}  // namespace

void PanelManager::Register(Panel* panel) {
    auto& list = Registered();
    std::erase_if(list, [](const Ref<Panel>& p) { return !p; });
    if (std::find(list.begin(), list.end(), panel) == list.end()) list.emplace_back(panel);
}

void PanelManager::Unregister(Panel* panel) {
    std::erase_if(Registered(), [panel](const Ref<Panel>& p) { return !p || p.get() == panel; });
}

std::vector<Panel*> PanelManager::Panels() {
    std::vector<Panel*> out;
    for (auto& p : Registered())
        if (p) out.push_back(p.get());
    std::stable_sort(out.begin(), out.end(), [](Panel* a, Panel* b) { return a->priority > b->priority; });
    return out;
}

Panel* PanelManager::Find(std::string_view role) {
    for (Panel* p : Panels())
        if (p->role == role) return p;
    return nullptr;
}

Panel* PanelManager::TopFullScreen() {
    for (Panel* p : Panels())
        if (p->IsOpen() && p->pausesWorld) return p;
    return nullptr;
}

void PanelManager::RefreshTexts() {
    for (Panel* p : Panels()) p->UpdateTexts();
}

void PanelManager::ChangeLanguage(std::string_view code) {
    GlobalVars::Language = std::string(code);
    RefreshTexts();
}

void PanelManager::Update() {
    if (Delay > 0) {
        Delay = (Delay + 1) % 10;
        return;
    }
    if (Route(Input::PointerHeld(), Input::PointerPosition(), Input::KeysPressed())) ++Delay;
}

void PanelManager::LateUpdate() {
    Panel* top = TopFullScreen();
    if (!top) return;
    const Renderer* bottom = nullptr;
    for (Renderer* r : top->gameObject->GetComponentsInChildren<Renderer>())
        if (r->enabled && r->gameObject->ActiveInHierarchy() &&
            (!bottom || Renderer::DrawsBefore(*r, *bottom)))
            bottom = r;
    if (bottom) Backdrop::HoldUnder(bottom);
}

bool PanelManager::Route(bool pointerHeld, Vec2 pointer, const std::vector<::Key>& keys) {
    if (pointerHeld) {
        bool endFrame = false;
        if (Click(pointer, endFrame)) return true;
        if (endFrame) return false;
    }
    for (::Key k : keys)
        if (HandleKey(k)) return true;
    return false;
}

bool PanelManager::Click(Vec2 pointer, bool& endFrame) {
    if (Panel* top = TopFullScreen()) {
        // A full-screen panel alone hears the press; one that misses its buttons still keeps it from
        // the world and from the keys.
        endFrame = true;
        return top->ManageClick(pointer);
    }
    for (Panel* p : Panels())
        if (p->IsOpen() && p->ManageClick(pointer)) return true;
    return GlobalVars::Sprite && GlobalVars::Sprite->ManageClick();
}

bool PanelManager::HandleKey(::Key key) {
    const std::vector<Panel*> panels = Panels();
    for (Panel* p : panels)
        if (p->IsOpen() && p->ManageKey(key)) return true;
    for (Panel* p : panels)
        if (!p->IsOpen() && p->ManageKey(key)) return true;
    PlayerManager* hero = GlobalVars::Sprite;
    switch (key) {
        case ::Key::H:
            if (hero) hero->DrinkLife();
            return true;
        case ::Key::M:
            if (hero) hero->DrinkMana();
            return true;
        case ::Key::Escape:
            if (Panel* pause = Find(PanelRole::Pause)) {
                pause->Open();
                return true;
            }
            return false;
        default:
            // I, C and 1 to 8 belong to the inventory, the skills page and the skills: the screens
            // take them in their ManageKey; without those screens the keys do nothing yet.
            return false;
    }
}
