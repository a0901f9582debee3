#pragma once
// The full-screen fade: every scene starts covered and uncovers itself; every scene switch and
// stage change first calls BeginFade(1) and waits the seconds it returns.
#include <memory>

#include "platform/Component.h"
#include "platform/Image.h"

class Fading : public Behaviour {
public:
    COMPONENT(Fading)
    std::shared_ptr<Image> fadeOutTexture;
    float fadeSpeed = 0.8f;
    int drawDepth = -1000;
    float alpha = 1.0f;
    int fadeDir = -1;

    void Describe(Fields& f) override;
    // Sets the direction (-1 in, 1 out) and returns the seconds callers wait before switching.
    float BeginFade(int Direction);
    // One overlay pass: moves alpha by the frame's duration, clamped to [0, 1], and draws.
    void Step(float dt);
    void OnGUI() override;
};
