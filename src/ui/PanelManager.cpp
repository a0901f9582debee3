#include "ui/PanelManager.h"

#include <algorithm>
#include <string>

#include "actors/PlayerManager.h"
#include "actors/StageActors.h"
#include "core/GlobalVars.h"
#include "platform/Backdrop.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "ui/Panel.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"
#include "ui/Widget.h"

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

Panel* PanelManager::FocusPanel() {
    if (Panel* top = TopFullScreen()) return top->FocusHolder();
    for (Panel* p : Panels())
        if (p->IsOpen() && !p->Focusables().empty()) return p->FocusHolder();
    return nullptr;
}

void PanelManager::Awake() {
    ring_ = World::Current().Create("FocusRing", gameObject)->AddComponent<UiImage>();
    ring_->sprite = Resources::LoadSprite(UiArt::FocusRing);
    ring_->border = UiArt::FocusRingBorder;
    ring_->useRect = true;
    ring_->enabled = false;
}

void PanelManager::Update() {
    if (Delay > 0) {
        Delay = (Delay + 1) % 10;
        return;
    }
    if (Route(Input::PointerHeld(), Input::PointerPosition(), Input::KeysPressed(), Input::PadsPressed()))
        ++Delay;
}

void PanelManager::LateUpdate() {
    if (Panel* top = TopFullScreen()) {
        const Renderer* bottom = nullptr;
        for (Renderer* r : top->gameObject->GetComponentsInChildren<Renderer>())
            if (r->enabled && r->gameObject->ActiveInHierarchy() &&
                (!bottom || Renderer::DrawsBefore(*r, *bottom)))
                bottom = r;
        if (bottom) Backdrop::HoldUnder(bottom);
    }
    if (!ring_) return;
    ringShown_ = FocusShown();
    Panel* panel = ringShown_ ? FocusPanel() : nullptr;
    Widget* w = panel ? panel->Focused() : nullptr;
    ring_->enabled = w != nullptr;
    if (!w) return;
    const Rect r = w->Area();
    ring_->rect = {r.x - RingMargin, r.y - RingMargin, r.width + 2 * RingMargin, r.height + 2 * RingMargin};
    ring_->sortingLayer = w->layer;
    // Over the widget's picture, label and icon.
    ring_->sortingOrder = w->order + 6;
}

bool PanelManager::FocusShown() const {
    return focusShown_ || Input::FrameState().padLeads;
}

namespace {
// What a pad button is on a screen; None for the buttons that are only the hero's.
::Key ScreenKey(PadButton b) {
    switch (b) {
        case PadButton::DpadUp:
        case PadButton::StickUp:
            return ::Key::Up;
        case PadButton::DpadDown:
        case PadButton::StickDown:
            return ::Key::Down;
        case PadButton::DpadLeft:
        case PadButton::StickLeft:
            return ::Key::Left;
        case PadButton::DpadRight:
        case PadButton::StickRight:
            return ::Key::Right;
        case PadButton::A:
            return ::Key::Enter;
        case PadButton::B:
            return ::Key::Escape;
        default:
            return ::Key::None;
    }
}
bool IsFocusKey(::Key k) {
    return k == ::Key::Up || k == ::Key::Down || k == ::Key::Left || k == ::Key::Right || k == ::Key::Enter;
}
}  // namespace

bool PanelManager::Route(bool pointerHeld, Vec2 pointer, const std::vector<::Key>& keys,
                         const std::vector<PadButton>& pads) {
    if (pointerHeld) {
        focusShown_ = false;
        bool endFrame = false;
        if (Click(pointer, endFrame)) return true;
        if (endFrame) return false;
    }
    std::vector<::Key> all = keys;
    if (!pads.empty() && FocusPanel())
        for (PadButton b : pads)
            if (const ::Key k = ScreenKey(b); k != ::Key::None) all.push_back(k);
    for (::Key k : all)
        if (HandleKey(k)) return true;
    return false;
}

bool PanelManager::Navigate(Panel* panel, ::Key key) {
    // Whether the ring was on the screen before this push: the frame's padLeads already counts the
    // push itself (an arrow key or a pad button sets it), so the last frame's ring decides.
    const bool wasShown = focusShown_ || ringShown_;
    focusShown_ = true;
    if (key == ::Key::Enter) return panel->PressFocused();
    // The first push only shows where the focus is.
    if (!wasShown) return panel->Focused() != nullptr;
    const FocusDir dir = key == ::Key::Up     ? FocusDir::Up
                         : key == ::Key::Down ? FocusDir::Down
                         : key == ::Key::Left ? FocusDir::Left
                                              : FocusDir::Right;
    panel->MoveFocus(dir);
    // Taken even at the edge of the screen: the push is the screen's, not the hero's.
    return true;
}

void PanelManager::SetStage(StageActors* stage) {
    stage_ = stage;
}

PlayerManager* PanelManager::Hero() const {
    const StageActors* stage = stage_.get();
    return stage ? stage->Hero() : nullptr;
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
    PlayerManager* hero = Hero();
    return hero && hero->ManageClick();
}

bool PanelManager::HandleKey(::Key key) {
    if (IsFocusKey(key))
        if (Panel* focus = FocusPanel()) return Navigate(focus, key);
    const std::vector<Panel*> panels = Panels();
    for (Panel* p : panels)
        if (p->IsOpen() && p->ManageKey(key)) return true;
    for (Panel* p : panels)
        if (!p->IsOpen() && p->ManageKey(key)) return true;
    PlayerManager* hero = Hero();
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
