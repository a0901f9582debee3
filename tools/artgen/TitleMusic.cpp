// "Sounds/TitleMusic": a calm theme in A minor that loops without a seam, 8 bars at 72 beats a
// minute (26.7 s), 22050 Hz mono. Everything is additive synthesis: a soft pad of detuned partials
// for the chords, a round bass, a bell-like melody and a quiet arpeggio, in a small reverb whose
// tail wraps round from the end of the loop to its start.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Output.h"
#include "SoundSynth.h"

namespace {
using Synth::Hz;
using Synth::kPi;
using Synth::kRate;
constexpr float kBeat = 60.f / 72;
constexpr int kBars = 8;
constexpr int kLength = static_cast<int>(kBars * 4 * kBeat * kRate + 0.5f);

struct Chord {
    int bass;
    std::array<int, 3> notes;
};
// Am F C G Am Dm F E
constexpr std::array<Chord, kBars> kChords = {{{45, {57, 60, 64}},
                                               {41, {57, 60, 65}},
                                               {48, {55, 60, 64}},
                                               {43, {55, 59, 62}},
                                               {45, {57, 60, 64}},
                                               {50, {57, 62, 65}},
                                               {41, {57, 60, 65}},
                                               {40, {56, 59, 64}}}};

struct Note {
    float beat, length;
    int midi;
};
// The melody, in beats from the start of the loop.
constexpr std::array<Note, 22> kMelody = {{
    {0, 2, 76},  {2, 1, 72},  {3, 1, 74},                // Am
    {4, 2, 72},  {6, 2, 69},                             // F
    {8, 1, 67},  {9, 1, 72},  {10, 2, 76},               // C
    {12, 3, 74}, {15, 1, 71},                            // G
    {16, 1, 69}, {17, 1, 72}, {18, 1, 76}, {19, 1, 81},  // Am
    {20, 2, 77}, {22, 1, 76}, {23, 1, 74},               // Dm
    {24, 2, 72}, {26, 2, 69},                            // F
    {28, 2, 71}, {30, 1, 68}, {31, 1, 64},               // E, leading back to the start
}};

// Adds a tone to the loop, wrapping past the end to the start.
template <class Wave>
void AddTone(std::vector<float>& out, float start, float seconds, Wave wave) {
    int s0 = static_cast<int>(start * kRate), n = static_cast<int>(seconds * kRate);
    for (int k = 0; k < n; ++k) {
        int at = (s0 + k) % kLength;
        out[static_cast<size_t>(at)] += wave(static_cast<float>(k) / kRate);
    }
}

void Pad(std::vector<float>& out, float start, float bar, float freq, float gain) {
    const float attack = 0.9f, release = 1.4f, total = bar + release;
    AddTone(out, start, total, [=](float t) {
        float env = std::min(1.f, t / attack) * (t < bar ? 1.f : std::max(0.f, 1 - (t - bar) / release));
        env = env * env * (3 - 2 * env);
        float s = 0;
        const float partial[4] = {1, 0.35f, 0.16f, 0.07f};
        for (int d = -1; d <= 1; d += 2)
            for (int h = 0; h < 4; ++h) {
                float f = freq * (h + 1) * (1 + d * 0.0018f);
                s += partial[h] * std::sin(2 * kPi * f * t + d * 0.7f + h);
            }
        float swell = 0.85f + 0.15f * std::sin(2 * kPi * 0.25f * t);
        return gain * env * swell * s * 0.5f;
    });
}

void Bell(std::vector<float>& out, float start, float freq, float gain) {
    AddTone(out, start, 3.2f, [=](float t) {
        const float ratio[4] = {1, 2.01f, 2.76f, 4.07f}, amp[4] = {1, 0.45f, 0.22f, 0.1f},
                    tau[4] = {1.3f, 0.7f, 0.4f, 0.25f};
        float s = 0;
        for (int h = 0; h < 4; ++h)
            s += amp[h] * std::exp(-t / tau[h]) * std::sin(2 * kPi * freq * ratio[h] * t);
        float strike = std::min(1.f, t / 0.006f);
        return gain * strike * s;
    });
}

void Bass(std::vector<float>& out, float start, float freq, float gain) {
    AddTone(out, start, 2.6f, [=](float t) {
        float env = std::min(1.f, t / 0.03f) * std::exp(-t / 1.1f);
        return gain * env * (std::sin(2 * kPi * freq * t) + 0.25f * std::sin(4 * kPi * freq * t));
    });
}

void Pluck(std::vector<float>& out, float start, float freq, float gain) {
    AddTone(out, start, 1.2f, [=](float t) {
        float env = std::min(1.f, t / 0.004f) * std::exp(-t / 0.35f);
        return gain * env *
               (std::sin(2 * kPi * freq * t) + 0.3f * std::sin(6 * kPi * freq * t) * std::exp(-t / 0.1f));
    });
}

// A few feedback delays, run over the loop twice so the tail of the end carries into the start.
std::vector<float> Reverb(const std::vector<float>& dry) {
    const std::array<int, 4> delays = {1557, 1617, 1491, 1422};
    const float feedback = 0.72f;
    std::vector<float> wet(dry.size(), 0);
    for (int d : delays) {
        std::vector<float> line(static_cast<size_t>(d), 0);
        size_t pos = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (size_t k = 0; k < dry.size(); ++k) {
                float y = line[pos];
                line[pos] = dry[k] + y * feedback;
                pos = (pos + 1) % line.size();
                if (pass == 1) wet[k] += y * 0.25f;
            }
    }
    std::vector<float> mix(dry.size());
    for (size_t k = 0; k < dry.size(); ++k) mix[k] = dry[k] * 0.8f + wet[k] * 0.35f;
    return mix;
}
}  // namespace

ART_PAINTER("Sounds/TitleMusic") {
    std::vector<float> s(static_cast<size_t>(kLength), 0);
    const float bar = 4 * kBeat;
    for (int b = 0; b < kBars; ++b) {
        const Chord& c = kChords[static_cast<size_t>(b)];
        float t = b * bar;
        for (int n : c.notes) Pad(s, t, bar, Hz(n), 0.05f);
        Bass(s, t, Hz(c.bass), 0.16f);
        Bass(s, t + 2 * kBeat, Hz(c.bass), 0.1f);
        // Arpeggio in eighths: root, fifth, octave, third, rising and falling.
        const int pattern[8] = {0, 2, 1, 2, 0, 1, 2, 1};
        for (int k = 0; k < 8; ++k) {
            int note = c.notes[static_cast<size_t>(pattern[k])] + (k == 2 || k == 6 ? 12 : 0);
            Pluck(s, t + k * kBeat / 2, Hz(note), b < 4 ? 0.025f : 0.04f);
        }
    }
    for (const Note& n : kMelody) Bell(s, n.beat * kBeat, Hz(n.midi), 0.11f * std::min(1.f, n.length + 0.4f));
    std::vector<float> mix = Reverb(s);
    float peak = 0;
    for (float v : mix) peak = std::max(peak, std::fabs(v));
    if (peak > 0)
        for (float& v : mix) v *= 0.8f / peak;
    out.Wav("Sounds/TitleMusic", mix, kRate);
}
