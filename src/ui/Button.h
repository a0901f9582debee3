#pragma once
// A button: a picture with a label, a pressed look for a few frames after a press, a click sound
// and what the press does (a callback set in code, or a message sent to the panel it belongs to,
// for buttons written in a template).
//
// Touch size: a fingertip needs about 7 to 9 mm. Android's guidance is 48 dp; a landscape phone is
// about 360 dp tall, and the game's logical screen is 720 pixels tall, so 48 dp is 96 logical
// pixels (on a 5-inch 16:9 phone, 62 mm tall, that is 8.3 mm). The hit box of every button is
// therefore grown around its centre to at least MinTouchSize, however small its picture is drawn.
#include <functional>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "ui/Widget.h"

class AudioSource;

class Button : public Widget {
public:
    COMPONENT(Button)
    static constexpr float MinTouchSize = 96;

    std::shared_ptr<SpriteAsset> normal;
    std::shared_ptr<SpriteAsset> pressed;
    int border = 0;  // nine-piece border of the pictures, in pixels
    std::string label;
    float labelHeight = 30;
    Color labelColor{0.96f, 0.86f, 0.62f, 1};
    std::string clickSound;
    // A button that is shown but cannot be used is drawn dimmed and lets presses through.
    bool interactable = true;
    // Frames the pressed look stays after a press (the input lock that follows is 9 frames).
    int pressedFrames = 6;
    std::function<void()> onClick;
    // Sent to the panel object above the button when it is pressed (templates' way to wire it).
    std::string message;

    Button();
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;
    void Sync() override;

    // The touch area: the drawn box grown to MinTouchSize.
    Rect HitArea() const;
    bool Hit(Vec2 screenPoint) const;
    // A press at this point: when it lands on the button, shows the pressed look, plays the click
    // (if sound effects are on), acts, and returns true.
    bool Press(Vec2 screenPoint);
    bool IsPressed() const { return pressedLeft_ > 0; }
    int Clicks() const { return clicks_; }

protected:
    // What a press does besides the look and the sound.
    virtual void Act();
    virtual const std::shared_ptr<SpriteAsset>& Look() const;
    void EnsureParts();

    UiImage* image_ = nullptr;
    TextBox* text_ = nullptr;
    AudioSource* sound_ = nullptr;
    int pressedLeft_ = 0;
    int clicks_ = 0;
};
