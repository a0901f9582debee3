#pragma once
// The base of the front-end screens (title, slots, class, intro, end, achievements): a panel open from
// the scene's start that does not pause anything, and the one way these screens leave: fade out
// (Fading.BeginFade(1) on the controller's object), wait the seconds it returns, then act and switch
// scene. Once a switch is under way further taps are ignored, so a double tap cannot start two.
#include <functional>
#include <string>

#include "ui/Panel.h"

class FrontScreen : public Panel {
public:
    FrontScreen();
    void Awake() override;
    void OnScreenResized() override;
    // Escape (the back key) does the screen's Back, when it has one.
    bool ManageKey(Key key) override;

    // Fade, then `act` (what the screen does with the slot before leaving), then the switch.
    void Go(std::string scene, std::function<void()> act = {});
    bool Leaving() const { return leaving_; }

protected:
    // What the back key does; false when the screen has no way back.
    virtual bool Back() { return false; }

private:
    bool leaving_ = false;
};

// A modal panel over a front-end screen (privacy choice, erase confirmation): while open it takes
// every press, so the screen under it cannot be used, and the back key closes it.
class FrontDialog : public Panel {
public:
    COMPONENT(FrontDialog)
    FrontDialog();
    // The dialog's frame, centred, at `order` (its widgets go above), over a dark veil that covers
    // the screen behind it.
    void Build(Vec2 size, int order);
    bool ManageClick(Vec2 screenPoint) override;
    bool ManageKey(Key key) override;
};
