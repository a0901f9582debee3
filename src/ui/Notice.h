#pragma once
// A short message to the player at the top of the screen for a few seconds ("The game could not be
// saved..."), over everything else and never in the way of a tap. Whoever has something to say
// calls Notice::Show; a second message replaces the first.
#include <string>
#include <string_view>

#include "platform/Component.h"

class UiImage;
class TextBox;

class Notice : public Behaviour {
public:
    COMPONENT(Notice)

    // About four seconds at 30 frames per second.
    static constexpr int kFrames = 120;
    static constexpr const char* kObjectName = "Notice";

    // Shows `text` in the current scene, creating the notice object when there is none.
    static Notice& Show(std::string_view text, int frames = kFrames);
    // The notice of the current scene, or nothing.
    static Notice* Find();

    const std::string& Text() const;
    bool Showing() const { return framesLeft_ > 0; }

    void Awake() override;
    void Update() override;

private:
    void Say(std::string_view text, int frames);
    UiImage* back_ = nullptr;
    TextBox* text_ = nullptr;
    int framesLeft_ = 0;
};
