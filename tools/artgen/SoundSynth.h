#pragma once
// The few building blocks the game's sounds are synthesised from: a seeded noise source (the same
// every build, on every machine), second-order filters whose frequency may move while they run,
// and the finishing pass every clip goes through before it is written.
#include <cstdint>
#include <vector>

namespace Synth {
constexpr int kRate = 22050;
constexpr float kPi = 3.14159265f;

// Samples in a duration, and the duration of a sample index.
int Count(float seconds);
inline float Time(int k) {
    return static_cast<float>(k) / kRate;
}
float Hz(int midi);
// The phase at time t of a tone of frequency f whose pitch wavers by +-depth (a fraction of f) at
// `rate` Hz: the frequency is integrated, so the waver stays the same size however long the note.
// `amount` (0 to 1) fades the vibrato in.
float VibratoPhase(float f, float t, float depth, float rate, float amount = 1);

// xorshift32: small, fast and identical everywhere (unlike the standard distributions).
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
    uint32_t Next();
    float Uniform();  // [0, 1)
    float Signed();   // [-1, 1)

private:
    uint32_t s_;
};

// A biquad section (the usual cookbook forms). Set* may be called between samples to sweep it.
class Filter {
public:
    static Filter LowPass(float hz, float q = 0.707f);
    static Filter HighPass(float hz, float q = 0.707f);
    static Filter BandPass(float hz, float q);
    void SetLowPass(float hz, float q = 0.707f);
    void SetHighPass(float hz, float q = 0.707f);
    void SetBandPass(float hz, float q);  // unit gain at the centre
    float Run(float x);

private:
    void Set(float b0, float b1, float b2, float a0, float a1, float a2);
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

// Adds src into dst from sample `at`, scaled; dst grows when needed.
void MixInto(std::vector<float>& dst, const std::vector<float>& src, int at, float gain = 1);

// Every clip ends here: the DC and sub-sonic drift taken out, the first and last milliseconds
// faded so the clip starts and stops without a click, and the peak set to `peak`.
void Finish(std::vector<float>& s, float peak);
// A gentle saturation (tanh) for sounds made of sparse sharp pulses: it brings their body up toward
// their peaks, so they are not quiet next to the others at the same peak. Run it before Finish.
void Soften(std::vector<float>& s, float drive);
}  // namespace Synth
