// "Sounds/UiClick": the click of every button of the interface (0.09 s, 22050 Hz mono) — a stone
// stud knocked against bronze: a short band of noise for the knock and a quickly dying ring above
// it, quiet beside the game's blows so that menus stay calm.
#include <cmath>
#include <vector>

#include "Output.h"
#include "SoundSynth.h"

ART_PAINTER("Sounds/UI") {
    using namespace Synth;
    std::vector<float> s(static_cast<size_t>(Count(0.09f)), 0.f);
    Rng rng(0x51c4u);
    Filter knock = Filter::BandPass(1900, 2.5f);
    Filter body = Filter::LowPass(1200);
    for (size_t k = 0; k < s.size(); ++k) {
        const float t = Time(static_cast<int>(k));
        const float noise = rng.Signed();
        const float tick = knock.Run(noise) * std::exp(-t / 0.006f);
        const float thump = body.Run(noise) * std::exp(-t / 0.012f) * 0.6f;
        const float ring = std::sin(2 * kPi * 1320 * t) * std::exp(-t / 0.025f) * 0.35f +
                           std::sin(2 * kPi * 2970 * t) * std::exp(-t / 0.012f) * 0.15f;
        s[k] = tick + thump + ring;
    }
    Finish(s, 0.5f);
    out.Wav("Sounds/UiClick", s);
}
