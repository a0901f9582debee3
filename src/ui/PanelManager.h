#pragma once
// Turns the held pointer or a key into at most one action per frame, and knows every panel.
//
// A held pointer goes to the open full-screen panel of highest priority (pause screen, shop, quest
// screen, inventory); its answer ends the frame either way. With none open, the open overlays (the
// HUD) are asked in priority order and then the hero (PlayerManager::ManageClick); when nobody took
// the press, the keys are looked at. Holding the pointer on open ground so sets a new destination
// every frame.
//
// Keys: each key pressed this frame is offered to the panels (open ones first, top first, then the
// closed ones, for their own shortcuts), then H and M drink a potion; an Escape nobody took opens
// the panel registered as "pause", when there is one.
//
// Focus: the arrow keys, Enter, and on the pad the d-pad, the stick, A and B, work the focus of the
// top screen (FocusPanel): the arrows and the d-pad move it, Enter and A press the widget in focus,
// B is Escape. The pad's buttons are screen keys only while such a screen is up; in play they are
// the hero's. The focus ring is drawn round the widget in focus while the pad or the arrows lead,
// and hides once the pointer is pressed.
//
// After a handled press or key the next 9 frames ignore input (Delay counts 1 to 9 and back to 0),
// so one tap is one action.
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "ui/Panel.h"

class PlayerManager;
class StageActors;
class UiImage;

class PanelManager : public Behaviour {
public:
    COMPONENT(PanelManager)
    int Delay = 0;
    // How far the ring stands out round the widget in focus, in pixels each side.
    static constexpr float RingMargin = 10;

    void Awake() override;
    void Update() override;
    // Places the focus ring, and names the bottom of the open full-screen panel to the drawing,
    // which keeps the paused world under it as one picture (platform/Backdrop.h).
    void LateUpdate() override;

    // One frame of routing with a given pointer state, keys and pad buttons; true when something was
    // handled. (Update calls it with the platform's input.)
    bool Route(bool pointerHeld, Vec2 pointer, const std::vector<Key>& keys,
               const std::vector<PadButton>& pads = {});
    // The running stage, whose hero takes the presses and keys no panel took; the director hands it
    // over when the scene starts (held as a Ref: none once the director is gone).
    void SetStage(StageActors* stage);

    // Whether the focus ring shows (the pad or the arrows were used last).
    bool FocusShown() const;
    // The screen whose widgets the focus moves over now: the top full-screen panel, else the first
    // open panel (by priority) that has widgets to focus; none in play.
    static Panel* FocusPanel();

    // --- The panels of the scene ---
    static void Register(Panel* panel);
    static void Unregister(Panel* panel);
    // Live panels, highest priority first (registration order among equals).
    static std::vector<Panel*> Panels();
    static Panel* Find(std::string_view role);
    // The registered panel of a role as the screen it is (the HUD, the pause screen, the shop), or
    // none: how the director, the bot and the tests reach a scene's screens.
    template <class T>
    static T* FindAs(std::string_view role) {
        return dynamic_cast<T*>(Find(role));
    }
    // The open full-screen panel of highest priority, or none.
    static Panel* TopFullScreen();
    // Every registered panel writes its texts again (after GlobalVars::Language changed).
    static void RefreshTexts();
    // Sets the text language and re-texts every panel.
    static void ChangeLanguage(std::string_view code);

private:
    bool Click(Vec2 pointer, bool& endFrame);
    bool HandleKey(::Key key);
    bool Navigate(Panel* panel, ::Key key);
    bool focusShown_ = false;
    bool ringShown_ = false;  // the ring showed in the last frame
    UiImage* ring_ = nullptr;
    Ref<StageActors> stage_;
    PlayerManager* Hero() const;
};
