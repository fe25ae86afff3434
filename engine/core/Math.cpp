/*
 * Implements the longer scalar helpers: stepping, wrapping, easing, damping, rounding and gradient
 * noise. The angle functions rest on deltaAngle, which wraps a difference through repeat; the
 * stepping and damping ones then shift the target to within half a turn of the current angle and
 * call the linear version. Their results are therefore not wrapped back into one turn. Nothing is
 * stored between calls, so the caller must keep the damping velocity and pass it back.
 */
#include "engine/core/Math.h"

#include <array>
#include <cstdint>

namespace eng::math {

float moveTowards(float current, float target, float maxDelta) {
  // Returning the target itself avoids rounding: 9 toward 10 by 3 gives exactly 10, while 2 toward
  // 10 by 3 gives 5. A negative maxDelta cannot pass this test, so the step goes away from the
  // target.
  if (abs(target - current) <= maxDelta) return target;
  return current + sign(target - current) * maxDelta;
}

float repeat(float t, float length) {
  // Using floor keeps negative input in range: -30 with length 360 gives -30 + 360 = 330. The
  // clamp catches rounding that lands just outside the range.
  return clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float pingPong(float t, float length) {
  t = repeat(t, length * 2.0f);
  // With length 3, t = 4 wraps within 6 to 4 and folds back to 3 - 1 = 2.
  return length - abs(t - length);
}

float deltaAngle(float current, float target) {
  float delta = repeat(target - current, 360.0f);
  // From 350 to 10 the wrapped difference is 20, and from 10 to 350 it is 340, which becomes -20.
  // Exactly 180 stays positive.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

float moveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = deltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // The shifted target makes the step take the short way: 350 toward 10 by 5 aims at 370 and gives
  // 355.
  return moveTowards(current, current + delta, maxDelta);
}

float smoothStep(float from, float to, float t) {
  t = clamp01(t);
  // This is 3t² - 2t³, whose slope is zero at both ends; t = 0.25 gives 0.1875 - 0.03125 =
  // 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  // The floor keeps the division below from reaching zero.
  smoothTime = max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Padé-style approximation of exp(-x), accurate enough for the step sizes of a frame.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  // The speed cap works by limiting the distance the spring sees: maxSpeed 10 with smoothTime 0.5
  // allows at most 5 units. The target is pulled in to match, so the real one is kept above for
  // the overshoot test.
  const float maxChange = maxSpeed * smoothTime;
  const float change = clamp(current - target, -maxChange, maxChange);
  target = current - change;
  // A critically damped spring follows (change + (velocity + omega * change) * time) * exp(-omega
  // * time); temp is the part that grows with time.
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Landing exactly on the target stops the spring instead of letting it swing past.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = 0.0f;
  }
  return output;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime) {
  target = current + deltaAngle(current, target);
  return smoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float round(float v) {
  const float lower = std::floor(v);
  const float fraction = v - lower;
  if (fraction < 0.5f) return lower;
  if (fraction > 0.5f) return lower + 1.0f;
  // Only exact halves get here: -2.5 has lower -3, which is odd, so the result is -2.
  return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

namespace {

// Ken Perlin's reference permutation, repeated so lookups of p[p[i] + j] need no wrap.
constexpr std::array<std::uint8_t, 256> kPermutation = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103,
    30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,
    197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174,
    20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231,
    83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143,
    54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196,
    135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124,
    123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,
    182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101,
    155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185,
    112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,
    51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176,
    115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243,
    141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask folds sums such as 255 + 255 + 1 back into the table, and does the same for xi + 1 at
// the wrap.
int perm(int i) { return kPermutation[static_cast<std::size_t>(i & 255)]; }

// First and second derivatives are zero at 0 and 1, so neighbouring cells join without a visible
// crease.
float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Dot product of the offset (x, y) with one of eight unit-length lattice gradients.
float gradient(int hash, float x, float y) {
  constexpr float kDiagonal = 0.70710678f;
  switch (hash & 7) {
    case 0: return x;
    case 1: return -x;
    case 2: return y;
    case 3: return -y;
    case 4: return (x + y) * kDiagonal;
    case 5: return (-x + y) * kDiagonal;
    case 6: return (x - y) * kDiagonal;
    default: return (-x - y) * kDiagonal;
  }
}

}  // namespace

float perlinNoise(float x, float y) {
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  // Wrapping the lattice coordinates in floating point keeps huge inputs away from int overflow.
  const int xi = static_cast<int>(fx - std::floor(fx / 256.0f) * 256.0f) & 255;
  const int yi = static_cast<int>(fy - std::floor(fy / 256.0f) * 256.0f) & 255;
  // Offsets within the cell lie in 0..1. On a lattice point both are zero, the corner gradient
  // gives 0, and the result is 0.5.
  const float dx = x - fx;
  const float dy = y - fy;
  const float u = fade(dx);
  const float v = fade(dy);
  // a and b select the left and right columns of the cell, and adding 1 to either selects its
  // upper corner.
  const int a = perm(xi) + yi;
  const int b = perm(xi + 1) + yi;
  const float bottom = lerpUnclamped(gradient(perm(a), dx, dy), gradient(perm(b), dx - 1.0f, dy), u);
  const float top = lerpUnclamped(gradient(perm(a + 1), dx, dy - 1.0f),
                                  gradient(perm(b + 1), dx - 1.0f, dy - 1.0f), u);
  // Unit gradients bound 2-D noise by sqrt(0.5); scale that to the full 0..1 range.
  const float n = lerpUnclamped(bottom, top, v) * 1.41421356f;
  return clamp01(0.5f + 0.5f * n);
}

int nextPowerOfTwo(int v) {
  if (v <= 0) return 0;
  // Stopping at 2^30 keeps the result within int, since the next power does not fit. Below that, 5
  // doubles through 1, 2, 4 to 8.
  if (v > (1 << 30)) return 1 << 30;
  unsigned p = 1;
  while (p < static_cast<unsigned>(v)) p <<= 1;
  return static_cast<int>(p);
}

}  // namespace eng::math
