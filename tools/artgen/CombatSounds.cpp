// The blows and the bow, 22050 Hz mono:
//   "Sounds/Bow"              a bow string's twang and the arrow's hiss leaving it (0.45 s)
//   "Sounds/Punch0" .. "2"    dull thuds of a body blow, three weights (0.3 s)
//   "Sounds/Sword0" .. "2"    blade on metal: ringing clangs of three pitches, the last with a scrape (0.8 s)
#include <cmath>
#include <string>
#include <vector>

#include "Output.h"
#include "SoundSynth.h"

namespace {
using Synth::Count;
using Synth::Filter;
using Synth::kPi;
using Synth::kRate;
using Synth::Rng;
using Synth::Time;

std::vector<float> Bow() {
    std::vector<float> s(static_cast<size_t>(Count(0.45f)), 0);
    Rng rng(0xb0a1);
    // The string: a plucked delay line (each pass averages neighbours, so the highs die first).
    const float f0 = 150;
    std::vector<float> line(static_cast<size_t>(kRate / f0), 0);
    Filter shape = Filter::LowPass(2500);
    for (float& v : line) v = shape.Run(rng.Signed());
    for (size_t k = 0; k < s.size(); ++k) {
        const size_t i = k % line.size(), j = (k + 1) % line.size();
        const float y = 0.5f * (line[i] + line[j]) * 0.996f;
        line[i] = y;
        s[k] += y * std::exp(-Time(static_cast<int>(k)) / 0.11f);
    }
    // The limb's knock, and the arrow's hiss sweeping down as it leaves.
    Filter hiss;
    for (size_t k = 0; k < s.size(); ++k) {
        const float t = Time(static_cast<int>(k));
        s[k] += 0.6f * std::sin(2 * kPi * 85 * t) * std::exp(-t / 0.025f);
        hiss.SetBandPass(3200 - 1800 * std::min(1.f, t / 0.2f), 1.5f);
        const float env = std::min(1.f, t / 0.01f) * std::exp(-t / 0.07f);
        s[k] += 0.8f * env * hiss.Run(rng.Signed());
    }
    Synth::Finish(s, 0.7f);
    return s;
}

// A blow to the body: a falling low tone and a short burst of dull noise.
std::vector<float> Punch(int variant) {
    const float from[3] = {190, 160, 230}, to[3] = {60, 50, 70}, body[3] = {0.05f, 0.065f, 0.04f},
                dull[3] = {1400, 1000, 1900};
    std::vector<float> s(static_cast<size_t>(Count(0.3f)), 0);
    Rng rng(0x9c40u + static_cast<uint32_t>(variant));
    Filter noise = Filter::LowPass(dull[variant]);
    float phase = 0;
    for (size_t k = 0; k < s.size(); ++k) {
        const float t = Time(static_cast<int>(k));
        const float f = to[variant] + (from[variant] - to[variant]) * std::exp(-t / 0.03f);
        phase += 2 * kPi * f / kRate;
        const float tone = std::sin(phase) * std::min(1.f, t / 0.002f) * std::exp(-t / body[variant]);
        const float slap = noise.Run(rng.Signed()) * std::exp(-t / 0.014f);
        s[k] = tone + 1.4f * slap;
    }
    Synth::Finish(s, 0.75f);
    return s;
}

// Blade on blade: a few inharmonic partials ringing down, struck by a bright click.
std::vector<float> Sword(int variant) {
    const float base[3] = {620, 760, 540};
    const float ratio[5] = {1, 2.32f, 3.87f, 5.12f, 6.93f}, amp[5] = {1, 0.7f, 0.5f, 0.35f, 0.25f},
                decay[5] = {0.22f, 0.17f, 0.12f, 0.08f, 0.05f};
    std::vector<float> s(static_cast<size_t>(Count(0.8f)), 0);
    Rng rng(0x5e0du + static_cast<uint32_t>(variant) * 7);
    // Each variant detunes its partials its own way, so the three do not sound the same.
    float detune[5];
    for (float& d : detune) d = 1 + 0.02f * rng.Signed();
    Filter click = Filter::HighPass(3000), scrape;
    for (size_t k = 0; k < s.size(); ++k) {
        const float t = Time(static_cast<int>(k));
        float ring = 0;
        for (int h = 0; h < 5; ++h) {
            const float f = base[variant] * ratio[h] * detune[h];
            // A second, slightly sharp copy beats against the first like a real blade.
            ring += amp[h] * std::exp(-t / decay[h]) *
                    (std::sin(2 * kPi * f * t + static_cast<float>(h)) +
                     0.4f * std::sin(2 * kPi * f * 1.004f * t));
        }
        s[k] = ring * std::min(1.f, t / 0.001f) * 0.35f;
        s[k] += 0.7f * click.Run(rng.Signed()) * std::exp(-t / 0.008f);
        if (variant == 2) {
            scrape.SetBandPass(4200 + 3000 * std::min(1.f, t / 0.18f), 4);
            s[k] += 0.9f * scrape.Run(rng.Signed()) * std::min(1.f, t / 0.02f) * std::exp(-t / 0.09f);
        }
    }
    Synth::Finish(s, 0.65f);
    return s;
}
}  // namespace

ART_PAINTER("Sounds/Combat") {
    out.Wav("Sounds/Bow", Bow(), kRate);
    for (int v = 0; v < 3; ++v) {
        out.Wav("Sounds/Punch" + std::to_string(v), Punch(v), kRate);
        out.Wav("Sounds/Sword" + std::to_string(v), Sword(v), kRate);
    }
}
