// "Sounds/GameMusic": the calm theme under every stage, D minor, 8 bars at 64 beats a minute (30 s),
// 22050 Hz mono, looping without a seam. A hollow pad and a low bass hold the chords, a harp-like
// arpeggio rolls under a wooden flute, and a soft frame drum keeps a walking pulse. Every note that
// runs past the end of the loop wraps round to its start, and the reverb runs over the loop twice so
// its tail does too.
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
constexpr float kBeat = 60.f / 64;
constexpr int kBars = 8;
constexpr int kLength = static_cast<int>(kBars * 4 * kBeat * kRate + 0.5f);

struct Chord {
    int bass;
    std::array<int, 3> notes;
};
// Dm C Bb C Dm F Gm A
constexpr std::array<Chord, kBars> kChords = {{{38, {57, 62, 65}},
                                               {36, {55, 60, 64}},
                                               {34, {58, 62, 65}},
                                               {36, {55, 60, 64}},
                                               {38, {57, 62, 65}},
                                               {41, {57, 60, 65}},
                                               {43, {55, 58, 62}},
                                               {45, {57, 61, 64}}}};

struct Note {
    float beat, length;
    int midi;
};
constexpr std::array<Note, 21> kMelody = {{
    {2, 1, 69},     {3, 1, 74},                                   // Dm
    {4, 2, 76},     {6, 1, 74},        {7, 1, 72},                // C
    {8, 3, 74},     {11, 1, 77},                                  // Bb
    {12, 3, 76},                                                  // C
    {16, 1.5f, 81}, {17.5f, 0.5f, 79}, {18, 1, 77}, {19, 1, 76},  // Dm
    {20, 2, 77},    {22, 2, 72},                                  // F
    {24, 1, 74},    {25, 1, 70},       {26, 1, 74}, {27, 1, 79},  // Gm
    {28, 2, 76},    {30, 1, 73},       {31, 1, 69},               // A, leading home
}};

// Adds a voice to the loop from `start` seconds, wrapping past the end to the start.
template <class Voice>
void AddTone(std::vector<float>& out, float start, float seconds, Voice voice) {
    const int s0 = static_cast<int>(start * kRate), n = static_cast<int>(seconds * kRate);
    for (int k = 0; k < n; ++k) out[static_cast<size_t>((s0 + k) % kLength)] += voice(Synth::Time(k));
}

// Soft in, soft out: the envelope of a held note of `hold` seconds.
float Swell(float t, float attack, float hold, float release) {
    float e = std::min(1.f, t / attack) * (t < hold ? 1.f : std::max(0.f, 1 - (t - hold) / release));
    return e * e * (3 - 2 * e);
}

void Pad(std::vector<float>& out, float start, float bar, float f, float gain) {
    AddTone(out, start, bar + 1.2f, [=](float t) {
        const float env = Swell(t, 1.1f, bar, 1.2f);
        // Odd harmonics, two detuned copies: hollow and slowly beating.
        float v = 0;
        for (int d = -1; d <= 1; d += 2)
            for (int h = 1; h <= 5; h += 2)
                v +=
                    std::sin(2 * kPi * f * static_cast<float>(h) * (1 + 0.0025f * static_cast<float>(d)) * t +
                             static_cast<float>(h + d)) /
                    static_cast<float>(h * h);
        return gain * env * v * 0.5f;
    });
}

void Bass(std::vector<float>& out, float start, float length, float f, float gain) {
    AddTone(out, start, length + 0.6f, [=](float t) {
        const float env = Swell(t, 0.05f, length, 0.6f) * (0.7f + 0.3f * std::exp(-t / 0.4f));
        return gain * env * (std::sin(2 * kPi * f * t) + 0.3f * std::sin(4 * kPi * f * t));
    });
}

void Harp(std::vector<float>& out, float start, float f, float gain) {
    AddTone(out, start, 1.8f, [=](float t) {
        const float strike = std::min(1.f, t / 0.003f);
        return gain * strike *
               (std::sin(2 * kPi * f * t) * std::exp(-t / 0.6f) +
                0.35f * std::sin(4 * kPi * f * t) * std::exp(-t / 0.25f) +
                0.12f * std::sin(6 * kPi * f * t) * std::exp(-t / 0.1f));
    });
}

void Flute(std::vector<float>& out, float start, float length, float f, float gain, uint32_t seed) {
    Synth::Rng rng(seed);
    Synth::Filter breath = Synth::Filter::BandPass(f * 2, 3);
    AddTone(out, start, length + 0.3f, [=, &rng, &breath](float t) {
        const float env = Swell(t, 0.07f, length, 0.25f);
        const float ph = Synth::VibratoPhase(f, t, 0.005f, 5, std::min(1.f, std::max(0.f, t - 0.25f) / 0.4f));
        const float tone = std::sin(ph) + 0.22f * std::sin(2 * ph) + 0.07f * std::sin(3 * ph);
        return gain * env * (tone + 0.35f * breath.Run(rng.Signed()));
    });
}

void Drum(std::vector<float>& out, float start, float gain, uint32_t seed) {
    Synth::Rng rng(seed);
    Synth::Filter skin = Synth::Filter::LowPass(600);
    AddTone(out, start, 0.6f, [=, &rng, &skin](float t) {
        const float f = 62 + 40 * std::exp(-t / 0.03f);
        return gain * (std::sin(2 * kPi * f * t) * std::exp(-t / 0.18f) +
                       0.3f * skin.Run(rng.Signed()) * std::exp(-t / 0.02f));
    });
}

// Feedback delays, run over the loop twice so the end's tail carries into the start.
std::vector<float> Reverb(const std::vector<float>& dry) {
    const std::array<int, 4> delays = {1733, 1601, 1459, 1361};
    const float feedback = 0.7f;
    std::vector<float> wet(dry.size(), 0);
    for (int d : delays) {
        std::vector<float> line(static_cast<size_t>(d), 0);
        size_t pos = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (size_t k = 0; k < dry.size(); ++k) {
                const float y = line[pos];
                line[pos] = dry[k] + y * feedback;
                pos = (pos + 1) % line.size();
                if (pass == 1) wet[k] += y * 0.25f;
            }
    }
    std::vector<float> mix(dry.size());
    for (size_t k = 0; k < dry.size(); ++k) mix[k] = dry[k] * 0.8f + wet[k] * 0.3f;
    return mix;
}
}  // namespace

ART_PAINTER("Sounds/GameMusic") {
    std::vector<float> s(static_cast<size_t>(kLength), 0);
    const float bar = 4 * kBeat;
    for (int b = 0; b < kBars; ++b) {
        const Chord& c = kChords[static_cast<size_t>(b)];
        const float t = static_cast<float>(b) * bar;
        for (int n : c.notes) Pad(s, t, bar, Hz(n), 0.05f);
        Bass(s, t, 2 * kBeat, Hz(c.bass), 0.14f);
        Bass(s, t + 2 * kBeat, 1.5f * kBeat, Hz(c.bass + 12), 0.07f);
        // Rolling eighths: root, fifth, octave, the third above, and back down.
        const int pattern[8] = {0, 2, 1, 2, 0, 1, 2, 1};
        for (int k = 0; k < 8; ++k) {
            const int note = c.notes[static_cast<size_t>(pattern[k])] + (k == 2 || k == 6 ? 12 : 0);
            Harp(s, t + static_cast<float>(k) * kBeat / 2, Hz(note), k % 4 == 0 ? 0.045f : 0.03f);
        }
        Drum(s, t, 0.12f, 0xd00u + static_cast<uint32_t>(b));
        Drum(s, t + 2 * kBeat, 0.07f, 0xe00u + static_cast<uint32_t>(b));
        Drum(s, t + 3.5f * kBeat, 0.04f, 0xf00u + static_cast<uint32_t>(b));
    }
    uint32_t seed = 0x71;
    for (const Note& n : kMelody)
        Flute(s, n.beat * kBeat, n.length * kBeat * 0.95f, Hz(n.midi), 0.07f, seed++);
    std::vector<float> mix = Reverb(s);
    double sum = 0;
    for (float v : mix) sum += v;
    const auto mean = static_cast<float>(sum / static_cast<double>(mix.size()));
    float peak = 0;
    for (float& v : mix) peak = std::max(peak, std::fabs(v -= mean));
    if (peak > 0)
        for (float& v : mix) v *= 0.45f / peak;
    out.Wav("Sounds/GameMusic", mix, kRate);
}
