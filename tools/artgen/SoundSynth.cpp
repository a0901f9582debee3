/*
 * Building blocks for computing sounds as float samples at kRate: pitch and phase, noise, two-pole
 * filters and whole-buffer steps. A filter is tuned first and then fed one sample at a time in
 * order, as it remembers the past. Layers are added with MixInto, may be driven through Soften,
 * and get their edges and final level from Finish.
 */
#include "SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace Synth {

int Count(float seconds) {
    return static_cast<int>(seconds * kRate + 0.5f);
}

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880.
float Hz(int midi) {
    return 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12.f);
}

// The integral of a swinging frequency, so the pitch bends without clicks. rate must not be zero.
float VibratoPhase(float f, float t, float depth, float rate, float amount) {
    return 2 * kPi * f * t + amount * f * depth / rate * (1 - std::cos(2 * kPi * rate * t));
}

// Xorshift: a state of zero would stay zero for ever.
uint32_t Rng::Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
}

float Rng::Uniform() {
    // The top 24 bits fit a float exactly, which keeps the result below 1.
    return static_cast<float>(Next() >> 8) / 16777216.f;
}

float Rng::Signed() {
    return 2 * Uniform() - 1;
}

void Filter::Set(float b0, float b1, float b2, float a0, float a1, float a2) {
    // Leaves the filter's memory alone, so it can be retuned while running.
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

namespace {
struct Terms {
    float cw, alpha;
};
Terms Of(float hz, float q) {
    // The clamp keeps the corner below half the sample rate.
    const float w = 2 * kPi * std::clamp(hz, 10.f, kRate * 0.45f) / kRate;
    return {std::cos(w), std::sin(w) / (2 * q)};
}
}  // namespace

void Filter::SetLowPass(float hz, float q) {
    const Terms t = Of(hz, q);
    Set((1 - t.cw) / 2, 1 - t.cw, (1 - t.cw) / 2, 1 + t.alpha, -2 * t.cw, 1 - t.alpha);
}

void Filter::SetHighPass(float hz, float q) {
    const Terms t = Of(hz, q);
    Set((1 + t.cw) / 2, -(1 + t.cw), (1 + t.cw) / 2, 1 + t.alpha, -2 * t.cw, 1 - t.alpha);
}

void Filter::SetBandPass(float hz, float q) {
    const Terms t = Of(hz, q);
    Set(t.alpha, 0, -t.alpha, 1 + t.alpha, -2 * t.cw, 1 - t.alpha);
}

Filter Filter::LowPass(float hz, float q) {
    Filter f;
    f.SetLowPass(hz, q);
    return f;
}
Filter Filter::HighPass(float hz, float q) {
    Filter f;
    f.SetHighPass(hz, q);
    return f;
}
Filter Filter::BandPass(float hz, float q) {
    Filter f;
    f.SetBandPass(hz, q);
    return f;
}

float Filter::Run(float x) {
    // Transposed direct form II.
    const float y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

// at must not be negative; dst grows as needed.
void MixInto(std::vector<float>& dst, const std::vector<float>& src, int at, float gain) {
    const auto need = static_cast<size_t>(at) + src.size();
    if (dst.size() < need) dst.resize(need, 0);
    for (size_t k = 0; k < src.size(); ++k) dst[static_cast<size_t>(at) + k] += src[k] * gain;
}

void Finish(std::vector<float>& s, float peak) {
    if (s.empty()) return;
    Filter dc = Filter::HighPass(25);
    for (float& v : s) v = dc.Run(v);
    double sum = 0;
    for (float v : s) sum += v;
    const auto mean = static_cast<float>(sum / static_cast<double>(s.size()));
    for (float& v : s) v -= mean;
    const int in = std::min(Count(0.002f), static_cast<int>(s.size()));
    const int out = std::min(Count(0.015f), static_cast<int>(s.size()));
    // The fades follow the mean's removal, which would otherwise shift the ends off zero; scaling
    // comes last so the peak is exact.
    for (int k = 0; k < in; ++k) s[static_cast<size_t>(k)] *= static_cast<float>(k) / in;
    for (int k = 0; k < out; ++k) s[s.size() - 1 - static_cast<size_t>(k)] *= static_cast<float>(k) / out;
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    if (top > 0)
        for (float& v : s) v *= peak / top;
}

void Soften(std::vector<float>& s, float drive) {
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    if (top <= 0) return;
    // Dividing by top makes drive act alike on quiet and loud input. The new peak is tanh(drive),
    // about 0.76 for 1.
    for (float& v : s) v = std::tanh(drive * v / top);
}

}  // namespace Synth
