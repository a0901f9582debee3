#pragma once
// The screen fader of the running scene, as the stage-change sequences use it.
namespace SceneFade {
// Starts the fade-out and returns the seconds to wait before acting (0.8 without a fader).
float BeginFadeOut();
}  // namespace SceneFade
