// The spells and the level-up, 22050 Hz mono:
//   "Sounds/Electricity"  a bolt: buzzing arc with sharp crackles (0.9 s)
//   "Sounds/Fireball"     a whoosh of flame swelling and passing, with pops (1.0 s)
//   "Sounds/Magic0"       casting: a quick rising arpeggio of glassy chimes over a shimmer (1.1 s)
//   "Sounds/Magic1"       level-up: a bright brass-like fanfare ending on a held chord (2.1 s)
//   "Sounds/Earthquake"   a deep rumble with stones cracking in it (2.2 s)
#include <algorithm>
#include <cmath>
#include <vector>

#include "Output.h"
#include "SoundSynth.h"

namespace {
using Synth::Count;
using Synth::Filter;
using Synth::Hz;
using Synth::kPi;
using Synth::kRate;
using Synth::Rng;
using Synth::Time;

std::vector<float> Electricity() {
    std::vector<float> s(static_cast<size_t>(Count(0.9f)), 0);
    Rng rng(0xe1ec);
    Filter snap = Filter::BandPass(3500, 1.2f), hum = Filter::HighPass(200),
           arc = Filter::BandPass(1800, 0.8f);
    float gate = 1, target = 1, saw = 0;
    int arcLeft = 0;
    for (size_t k = 0; k < s.size(); ++k) {
        const float t = Time(static_cast<int>(k));
        const float env =
            std::min(1.f, t / 0.005f) * (t < 0.65f ? 1.f : std::max(0.f, 1 - (t - 0.65f) / 0.25f));
        // The arc's buzz flickers: its loudness jumps every few milliseconds.
        if (k % 120 == 0) target = 0.25f + 0.75f * rng.Uniform();
        gate += (target - gate) * 0.05f;
        saw += 118.f / kRate;
        if (saw >= 1) saw -= 1;
        const float buzz = hum.Run(2 * saw - 1 + 0.5f * std::sin(2 * kPi * 236 * t));
        // Crackles: rare sharp impulses, and now and then a longer spit of noise.
        float spark = rng.Uniform() < 0.012f ? rng.Signed() * 8 : 0;
        if (arcLeft <= 0 && rng.Uniform() < 0.0006f) arcLeft = Count(0.004f + 0.012f * rng.Uniform());
        const float spit = arcLeft-- > 0 ? rng.Signed() * 2.2f : 0;
        s[k] = env * (0.35f * gate * buzz + snap.Run(spark) + arc.Run(spit));
    }
    Synth::Finish(s, 0.7f);
    return s;
}

std::vector<float> Fireball() {
    std::vector<float> s(static_cast<size_t>(Count(1.f)), 0);
    Rng rng(0xf12e);
    Filter whoosh, roar = Filter::LowPass(180), pop = Filter::BandPass(1500, 2);
    float brown = 0;
    for (size_t k = 0; k < s.size(); ++k) {
        const float t = Time(static_cast<int>(k));
        // The flame's brightness rises as it passes close, then falls away.
        const float pass = std::exp(-std::pow((t - 0.3f) / 0.16f, 2.f));
        whoosh.SetLowPass(350 + 2600 * pass, 0.9f);
        const float env = std::min(1.f, t / 0.12f) * (t < 0.3f ? 1.f : std::exp(-(t - 0.3f) / 0.28f));
        brown = 0.985f * brown + 0.05f * rng.Signed();
        const float crackle = rng.Uniform() < 0.004f * env ? rng.Signed() * 6 : 0;
        s[k] = env * (whoosh.Run(rng.Signed()) * (0.5f + pass) + 1.8f * roar.Run(brown)) +
               pop.Run(crackle * env);
    }
    Synth::Finish(s, 0.7f);
    return s;
}

// A glassy chime: three partials, the upper ones dying faster.
void Chime(std::vector<float>& s, float start, float f, float gain) {
    const int at = Count(start);
    for (size_t k = static_cast<size_t>(at); k < s.size(); ++k) {
        const float t = Time(static_cast<int>(k) - at);
        const float strike = std::min(1.f, t / 0.003f);
        s[k] += gain * strike *
                (std::sin(2 * kPi * f * t) * std::exp(-t / 0.28f) +
                 0.45f * std::sin(2 * kPi * f * 2.01f * t) * std::exp(-t / 0.18f) +
                 0.2f * std::sin(2 * kPi * f * 3.02f * t) * std::exp(-t / 0.09f));
    }
}

std::vector<float> Magic0() {
    std::vector<float> s(static_cast<size_t>(Count(1.1f)), 0);
    const int notes[4] = {76, 80, 83, 88};  // E major, rising
    for (int n = 0; n < 4; ++n) Chime(s, 0.055f * static_cast<float>(n), Hz(notes[n]), n == 3 ? 0.9f : 0.6f);
    // A shimmer of high noise swelling under the chimes.
    Rng rng(0x3a61);
    Filter air = Filter::BandPass(6500, 1.5f);
    for (size_t k = 0; k < s.size(); ++k) {
        const float t = Time(static_cast<int>(k));
        const float env = std::min(1.f, t / 0.15f) * std::exp(-t / 0.25f);
        s[k] += 0.5f * env * air.Run(rng.Signed());
    }
    Synth::Finish(s, 0.65f);
    return s;
}

// A brass-like note: harmonics that open up with the attack, a touch of vibrato once it is held.
void Brass(std::vector<float>& s, float start, float length, float f, float gain) {
    const int at = Count(start), n = Count(length + 0.8f);
    for (int k = 0; k < n && static_cast<size_t>(at + k) < s.size(); ++k) {
        const float t = Time(k);
        const float env = std::min(1.f, t / 0.03f) * (t < length ? 1.f : std::exp(-(t - length) / 0.14f)) *
                          (0.8f + 0.2f * std::exp(-t / 0.1f));
        const float ph = Synth::VibratoPhase(f, t, 0.004f, 5.5f, std::min(1.f, t / 0.3f));
        const float bright = std::min(1.f, t / 0.05f);
        float v = 0;
        for (int h = 1; h <= 7; ++h)
            v += std::pow(bright, static_cast<float>(h) * 0.5f) / static_cast<float>(h) *
                 std::sin(ph * static_cast<float>(h));
        s[static_cast<size_t>(at + k)] += gain * env * v;
    }
}

std::vector<float> Magic1() {
    std::vector<float> s(static_cast<size_t>(Count(2.1f)), 0);
    // G C E, then the C major chord held, with chimes glittering over it.
    const int lead[3] = {67, 72, 76};
    for (int n = 0; n < 3; ++n) Brass(s, 0.13f * static_cast<float>(n), 0.11f, Hz(lead[n]), 0.3f);
    for (int note : {72, 76, 79, 84}) Brass(s, 0.39f, 1.0f, Hz(note), 0.22f);
    for (int n = 0; n < 5; ++n) Chime(s, 0.45f + 0.09f * static_cast<float>(n), Hz(88 + (n % 3) * 4), 0.18f);
    Synth::Finish(s, 0.7f);
    return s;
}

std::vector<float> Earthquake() {
    std::vector<float> s(static_cast<size_t>(Count(2.2f)), 0);
    Rng rng(0xea27);
    // The rumble reaches up to 200 Hz, so that a phone's small speaker still carries some of it.
    Filter low = Filter::LowPass(200, 0.9f), low2 = Filter::LowPass(200, 0.9f),
           crack = Filter::BandPass(450, 1.5f);
    float sway = 0.5f, swayTarget = 0.5f;
    int since = 1 << 20;
    for (size_t k = 0; k < s.size(); ++k) {
        const float t = Time(static_cast<int>(k));
        const float env = std::min(1.f, t / 0.3f) * (t < 1.4f ? 1.f : std::max(0.f, 1 - (t - 1.4f) / 0.8f));
        // The ground heaves: the rumble's loudness wanders slowly.
        if (k % 1800 == 0) swayTarget = 0.4f + 0.6f * rng.Uniform();
        sway += (swayTarget - sway) * 0.002f;
        const float rumble = low2.Run(low.Run(rng.Signed())) * 6;
        const float drone = std::sin(2 * kPi * 41 * t) * 0.3f;
        // Stones cracking: now and then a burst that dies away within a tenth of a second.
        if (since > Count(0.12f) && rng.Uniform() < 0.00025f) since = 0;
        const float burst = std::exp(-Time(since) / 0.025f);
        ++since;
        const float stones = crack.Run(rng.Signed() * burst) * 1.6f;
        s[k] = env * (sway * (rumble + drone) + stones);
    }
    Synth::Finish(s, 0.75f);
    return s;
}
}  // namespace

ART_PAINTER("Sounds/Magic") {
    out.Wav("Sounds/Electricity", Electricity(), kRate);
    out.Wav("Sounds/Fireball", Fireball(), kRate);
    out.Wav("Sounds/Magic0", Magic0(), kRate);
    out.Wav("Sounds/Magic1", Magic1(), kRate);
    out.Wav("Sounds/Earthquake", Earthquake(), kRate);
}
