#pragma once
// The base of every screen drawn over the game: the HUD, the pause screen, the inventory and skills
// page, the shop, the quest screen and the front-end screens. A panel is a behaviour on the scene
// object that holds its widgets; opening shows that object, closing hides it.
//
// A panel that pauses the world (every full-screen one) takes part in the pause protocol: opening
// sets GlobalVars::Pause to 10 and closing takes one off, so the world stays still for the 9 frames
// the stage manager then counts down and the closing tap never reaches the hero. The HUD is a panel
// that does not pause and is open from the start.
//
// The PanelManager gives presses and keys to panels by priority (PanelPriority below): the open
// full-screen panel of highest priority alone, else every open overlay in turn, then the hero.
#include <memory>
#include <string>
#include <vector>

#include "actors/OnStage.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "ui/FocusMove.h"
#include "ui/ScreenBox.h"

class Inventory;
class StageActors;
class UiImage;
class Widget;

// The roles the game's screens register under; the input routing and other screens find a panel
// by its role ("pause" is the screen Escape opens when nothing else is open).
namespace PanelRole {
inline constexpr const char* Pause = "pause";
inline constexpr const char* Shop = "shop";
inline constexpr const char* Quest = "quest";
inline constexpr const char* Inventory = "inventory";
inline constexpr const char* Hud = "hud";
}  // namespace PanelRole

// Higher goes first. The order of the full-screen panels is the game's: pause screen, shop, quest
// screen, inventory, then the stage's questions at the portals (ui/StageDialog); the HUD comes after
// all of them and before the hero.
namespace PanelPriority {
inline constexpr int Pause = 400;
inline constexpr int Shop = 300;
inline constexpr int Quest = 200;
inline constexpr int Inventory = 100;
inline constexpr int StageDialog = 50;
inline constexpr int Hud = 0;
}  // namespace PanelPriority

class Panel : public Behaviour, public OnStage {
public:
    COMPONENT(Panel)
    std::string role;
    int priority = 0;
    // Full-screen panels freeze the world while open; overlays such as the HUD do not.
    bool pausesWorld = true;
    // Shown from the scene's start (the HUD); other panels wait hidden until opened.
    bool startsOpen = false;

    // An optional frame picture behind the panel's widgets (the shared panel art by default).
    std::shared_ptr<SpriteAsset> frame;
    ScreenBox box;
    int border = 0;
    std::string layer = "GUI";
    int order = 10;

    Panel();
    ~Panel() override;
    void Describe(Fields& f) override;
    void Awake() override;
    void OnDestroy() override;

    void Open();
    void Close();
    bool IsOpen() const { return opened_; }

    // Writes every text of the panel in the current language: at set-up and after a language change
    // (PanelManager::RefreshTexts reaches every registered panel, open or not).
    virtual void UpdateTexts() {}
    // A press at a screen point (logical pixels, y downward) while the panel is given presses; true
    // when the panel used it. By default the first widget button under the point takes it.
    virtual bool ManageClick(Vec2 screenPoint);
    // A key pressed this frame; true when the panel used it. Keys go to open panels first, top one
    // first, then to closed ones, so a screen's own shortcut can open it. By default Escape (the back
    // key) closes an open full-screen panel.
    virtual bool ManageKey(Key key);

    // --- The running stage: the director hands it to every screen of the game scene when the scene
    // starts; the front-end screens have none. Held as every actor holds it (OnStage: Stage(), Hero(),
    // Director(), StageBoard()...), so it reads as none once the director that owns it is gone (a scene
    // change, a new game). ---
    void SetStage(StageActors* stage);
    // The hero's bag; none without a stage or a hero.
    Inventory* Bag() const { return HeroBag(); }

    // Shows the shared panel frame over a box (screens built in code).
    void SetFrame(const ScreenBox& frameBox);

    // --- Focus: the d-pad, the stick and the arrow keys move it, A and Enter press it ---
    // Where the focus starts when the panel opens (the screen's main button); without one, or when
    // it cannot be used, the first widget that can.
    Widget* mainWidget = nullptr;
    // The widgets the focus may rest on, as they are now: by default every button among the panel's
    // shown children that can be pressed. Screens with cells or several pages give their own list.
    virtual std::vector<Widget*> Focusables() const;
    // A widget the screen wants the focus on now (the shop's Buy once an article is chosen); each
    // time it changes to another widget the focus goes there. None by default.
    virtual Widget* FocusPrompt() const { return nullptr; }
    // The panel whose widgets the focus moves over while this one is the top screen (a page shown
    // over its screen gives its own).
    virtual Panel* FocusHolder() { return this; }
    // The widget in focus now, settled against the current list (none when the list is empty).
    Widget* Focused();
    // Moves the focus one step; true when it moved.
    bool MoveFocus(FocusDir dir);
    // Presses the widget in focus as a tap on its middle would; true when the tap was used.
    virtual bool PressFocused();

protected:
    // Hooks around opening and closing (moving the hero's animation back, saving on close...).
    virtual void OnOpen() {}
    virtual void OnClose() {}
    // The director handed the stage over (or took it back, none): screens that link to the bag or
    // hand the stage on to their own pages do it here.
    virtual void StageHanded() {}

private:
    bool opened_ = false;
    bool registered_ = false;
    std::string anchor_;
    UiImage* frameImage_ = nullptr;
    void ShowFrame();
    Ref<Widget> focus_;
    Ref<Widget> lastPrompt_;
    // Where the focus was last, to land near it when its widget goes away.
    Rect focusWas_;
    bool focusWasSet_ = false;
};
