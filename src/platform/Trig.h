#pragma once
// Sine, cosine and arc cosine for the game's rules (directions of bolts, loot rings, minions' walks,
// turned children): the same bits on every CPU and every C library. A phone's libm is not the
// desktop's, and their sinf/cosf may round a value differently; these use only +, -, *, / and sqrt
// in double, which IEEE 754 rounds exactly everywhere (with -ffp-contract=off), and round to float
// once. Drawing-only code may keep <cmath>.
namespace Trig {
float Sin(float radians);
float Cos(float radians);
// The angle in [0, pi] whose cosine is x; x is clamped to [-1, 1].
float Acos(float x);
}  // namespace Trig
