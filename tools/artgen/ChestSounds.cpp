// A chest's lid opening, two takes, 22050 Hz mono:
//   "Sounds/ChestOpen0"  the latch clicks, then a long hinge creak rising in pitch (0.9 s)
//   "Sounds/ChestOpen1"  the latch, a shorter creak falling, and the lid knocking back (0.8 s)
// A creak is a hinge sticking and slipping: a train of little impulses at a wandering rate, ringing
// the wood's few resonances.
#include <algorithm>
#include <cmath>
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

void Latch(std::vector<float>& s, Rng& rng) {
    Filter f = Filter::BandPass(2800, 3);
    for (int k = 0; k < Count(0.03f); ++k) {
        const float t = Time(k);
        s[static_cast<size_t>(k)] += 0.5f * f.Run(rng.Signed() * std::exp(-t / 0.004f));
    }
}

// The creak from `start` for `length` seconds, its stick-slip rate gliding from `from` to `to` Hz.
void Creak(std::vector<float>& s, Rng& rng, float start, float length, float from, float to, float wood) {
    Filter body[3] = {Filter::BandPass(wood, 9), Filter::BandPass(wood * 2.1f, 7),
                      Filter::BandPass(wood * 3.4f, 6)};
    const int at = Count(start), n = Count(length + 0.05f);
    float phase = 0;
    for (int k = 0; k < n && static_cast<size_t>(at + k) < s.size(); ++k) {
        const float t = Time(k), u = std::min(1.f, t / length);
        const float rate = (from + (to - from) * u) * (1 + 0.25f * rng.Signed());
        phase += rate / kRate;
        float pulse = 0;
        if (phase >= 1) {
            phase -= 1;
            pulse = 1 + 0.5f * rng.Signed();
        }
        const float env = t < length ? std::sin(kPi * u) * (0.6f + 0.4f * std::sin(9 * t)) : 0;
        const float x = pulse * env;
        s[static_cast<size_t>(at + k)] +=
            6 * (body[0].Run(x) + 0.7f * body[1].Run(x) + 0.4f * body[2].Run(x));
    }
}

void Knock(std::vector<float>& s, Rng& rng, float start) {
    Filter thud = Filter::LowPass(900);
    const int at = Count(start);
    for (int k = 0; static_cast<size_t>(at + k) < s.size(); ++k) {
        const float t = Time(k);
        const float v = std::sin(2 * kPi * (95 - 30 * std::min(1.f, t / 0.05f)) * t) * std::exp(-t / 0.05f) +
                        0.8f * thud.Run(rng.Signed()) * std::exp(-t / 0.012f);
        s[static_cast<size_t>(at + k)] += 0.8f * v;
    }
}

std::vector<float> Open0() {
    std::vector<float> s(static_cast<size_t>(Count(0.9f)), 0);
    Rng rng(0xc4e5);
    Latch(s, rng);
    Creak(s, rng, 0.08f, 0.72f, 55, 130, 720);
    Synth::Soften(s, 3);
    Synth::Finish(s, 0.65f);
    return s;
}

std::vector<float> Open1() {
    std::vector<float> s(static_cast<size_t>(Count(0.8f)), 0);
    Rng rng(0xc4e6);
    Latch(s, rng);
    Creak(s, rng, 0.06f, 0.42f, 150, 70, 900);
    Knock(s, rng, 0.52f);
    Synth::Soften(s, 2);
    Synth::Finish(s, 0.65f);
    return s;
}
}  // namespace

ART_PAINTER("Sounds/Chests") {
    out.Wav("Sounds/ChestOpen0", Open0(), kRate);
    out.Wav("Sounds/ChestOpen1", Open1(), kRate);
}
