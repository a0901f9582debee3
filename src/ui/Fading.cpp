#include "ui/Fading.h"

#include <algorithm>

#include "platform/Gui.h"
#include "platform/Screen.h"
#include "platform/Time.h"

void Fading::Describe(Fields& f) {
    f.Field("fadeOutTexture", fadeOutTexture);
    f.Field("fadeSpeed", fadeSpeed);
    f.Field("drawDepth", drawDepth);
    f.Field("alpha", alpha);
    f.Field("fadeDir", fadeDir);
}

float Fading::BeginFade(int Direction) {
    fadeDir = Direction;
    return fadeSpeed;
}

void Fading::Step(float dt) {
    alpha = std::clamp(alpha + static_cast<float>(fadeDir) * fadeSpeed * dt, 0.f, 1.f);
}

void Fading::OnGUI() {
    Step(Time::DeltaTime());
    if (alpha <= 0) return;
    if (!fadeOutTexture) {
        // The scene's picture is missing: a plain black one keeps scene changes from flashing.
        fadeOutTexture = std::make_shared<Image>(1, 1);
        fadeOutTexture->SetPixel(0, 0, {0, 0, 0, 1});
    }
    Rect all{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    Gui::DrawTexture(all, fadeOutTexture, {1, 1, 1, alpha}, drawDepth);
}
