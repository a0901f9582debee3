#include "ui/Panel.h"

#include <algorithm>

#include "actors/StageActors.h"
#include "core/GlobalVars.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "ui/Button.h"
#include "ui/PanelManager.h"
#include "ui/UiArt.h"
#include "ui/UiImage.h"
#include "ui/Widget.h"

Panel::Panel() {
    box.size = {720, 560};
    border = UiArt::PanelBorder;
}

Panel::~Panel() = default;

void Panel::Describe(Fields& f) {
    f.Field("role", role);
    f.Field("priority", priority);
    f.Field("pausesWorld", pausesWorld);
    f.Field("startsOpen", startsOpen);
    f.Field("frame", frame);
    f.Field("anchor", anchor_);
    f.Field("offset", box.offset);
    f.Field("size", box.size);
    f.Field("border", border);
    f.Field("layer", layer);
    f.Field("order", order);
}

void Panel::Awake() {
    if (!anchor_.empty()) box.SetAnchor(anchor_);
    if (!registered_) {
        PanelManager::Register(this);
        registered_ = true;
    }
    if (frame) ShowFrame();
    opened_ = startsOpen;
    // A full-screen panel open from the start (a front-end screen) holds the world like any other.
    if (opened_ && pausesWorld) GlobalVars::OpenPanel();
    gameObject->SetActive(opened_);
}

void Panel::OnDestroy() {
    PanelManager::Unregister(this);
}

void Panel::SetStage(StageActors* stage) {
    if (stage)
        OnStage::SetStage(*stage);
    else
        LeaveStage();
    StageHanded();
}

void Panel::ShowFrame() {
    if (!frameImage_) frameImage_ = gameObject->AddComponent<UiImage>();
    frameImage_->sprite = frame;
    frameImage_->border = border;
    frameImage_->box = box;
    frameImage_->sortingLayer = layer;
    frameImage_->sortingOrder = order;
}

void Panel::SetFrame(const ScreenBox& frameBox) {
    box = frameBox;
    if (!frame) frame = Resources::LoadSprite(UiArt::Panel);
    ShowFrame();
}

void Panel::Open() {
    if (opened_) return;
    opened_ = true;
    // Each opening starts on the screen's main button.
    focus_ = nullptr;
    lastPrompt_ = nullptr;
    focusWasSet_ = false;
    gameObject->SetActive(true);
    // Widgets that have not run yet are placed now, so the panel shows on the frame it opens.
    for (Widget* w : gameObject->GetComponentsInChildren<Widget>(true)) w->Sync();
    if (pausesWorld) GlobalVars::OpenPanel();
    OnOpen();
}

void Panel::Close() {
    if (!opened_) return;
    opened_ = false;
    gameObject->SetActive(false);
    if (pausesWorld) GlobalVars::ClosePanel();
    OnClose();
}

bool Panel::ManageClick(Vec2 screenPoint) {
    if (!opened_) return false;
    // Buttons of higher order are drawn on top, so they are the ones the finger is on.
    Button* best = nullptr;
    for (Button* b : gameObject->GetComponentsInChildren<Button>())
        if (b->Hit(screenPoint) && (!best || b->order > best->order)) best = b;
    return best && best->Press(screenPoint);
}

bool Panel::ManageKey(Key key) {
    if (key == Key::Escape && opened_ && pausesWorld) {
        Close();
        return true;
    }
    return false;
}

std::vector<Widget*> Panel::Focusables() const {
    std::vector<Widget*> out;
    for (Button* b : gameObject->GetComponentsInChildren<Button>())
        if (b->Visible() && b->interactable) out.push_back(b);
    return out;
}

Widget* Panel::Focused() {
    const std::vector<Widget*> list = Focusables();
    auto listed = [&](const Widget* w) { return w && std::find(list.begin(), list.end(), w) != list.end(); };
    Widget* prompt = FocusPrompt();
    if (!(lastPrompt_ == prompt)) {
        lastPrompt_ = prompt;
        if (listed(prompt)) focus_ = prompt;
    }
    Widget* f = focus_.get();
    if (!listed(f)) {
        f = nullptr;
        if (listed(prompt))
            f = prompt;
        else if (listed(mainWidget))
            f = mainWidget;
        else if (!list.empty()) {
            // Its widget went away (a page turned, a card closed): the one nearest to where it was.
            f = list.front();
            if (focusWasSet_) {
                float best = 1e30f;
                for (Widget* w : list) {
                    const Rect r = w->Area();
                    const float dx = r.x + r.width / 2 - (focusWas_.x + focusWas_.width / 2);
                    const float dy = r.y + r.height / 2 - (focusWas_.y + focusWas_.height / 2);
                    if (dx * dx + dy * dy < best) best = dx * dx + dy * dy, f = w;
                }
            }
        }
        focus_ = f;
    }
    if (f) {
        focusWas_ = f->Area();
        focusWasSet_ = true;
    }
    return f;
}

bool Panel::MoveFocus(FocusDir dir) {
    Widget* from = Focused();
    if (!from) return false;
    const std::vector<Widget*> list = Focusables();
    std::vector<Rect> boxes;
    for (Widget* w : list) boxes.push_back(w->Area());
    const auto next = FocusMove::Nearest(from->Area(), boxes, dir);
    if (!next || list[*next] == from) return false;
    focus_ = list[*next];
    focusWas_ = list[*next]->Area();
    return true;
}

bool Panel::PressFocused() {
    Widget* w = Focused();
    if (!w) return false;
    const Rect r = w->Area();
    return ManageClick({r.x + r.width / 2, r.y + r.height / 2});
}
