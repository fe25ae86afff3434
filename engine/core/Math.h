#pragma once
// Scalar helpers shared by the vector, rotation and curve types. Angles are in degrees everywhere;
// only the trigonometric calls inside the implementations see radians.

#include <cmath>
#include <limits>

namespace eng::math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// The smallest positive (denormal) float. Far too small as a general tolerance; it only bounds the
// absolute part of `approximately` and a few divisions by squared lengths.
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline float abs(float v) { return std::fabs(v); }
inline int abs(int v) { return v < 0 ? -v : v; }
inline constexpr float min(float a, float b) { return a < b ? a : b; }
inline constexpr float max(float a, float b) { return a > b ? a : b; }
inline constexpr int min(int a, int b) { return a < b ? a : b; }
inline constexpr int max(int a, int b) { return a > b ? a : b; }

inline constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }

// 1 for zero and positive values, -1 for negative ones.
inline constexpr float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

// t is clamped to 0..1.
inline constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where `v` lies between a and b, clamped to 0..1; 0 when a == b.
inline constexpr float inverseLerp(float a, float b, float v) {
  return a != b ? clamp01((v - a) / (b - a)) : 0.0f;
}

// Moves `current` toward `target` by at most `maxDelta`; a negative maxDelta moves away.
float moveTowards(float current, float target, float maxDelta);

// Wraps t into 0..length (t - floor(t / length) * length).
float repeat(float t, float length);
// Bounces t between 0 and length.
float pingPong(float t, float length);
// Shortest signed difference from `current` to `target` in degrees, in [-180, 180].
float deltaAngle(float current, float target);
// Interpolates angles along the shortest way around the circle; t is clamped.
float lerpAngle(float a, float b, float t);
// moveTowards for angles in degrees, taking the shortest way around; never overshoots.
float moveTowardsAngle(float current, float target, float maxDelta);
// Hermite ease between from and to; t is clamped.
float smoothStep(float from, float to, float t);

// Critically damped spring toward `target`. `velocity` (units per second) is carried between calls
// by the caller. smoothTime (seconds, clamped to at least 0.0001) is roughly the time to reach the
// target; maxSpeed caps the speed (units per second); deltaTime is the step in seconds. Never
// overshoots: when the step would pass the target it lands on it with zero velocity.
float smoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed, float deltaTime);
// smoothDamp for angles in degrees, taking the shortest way around.
float smoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed, float deltaTime);

// Relative comparison with an absolute floor: |b - a| < max(1e-6 * max(|a|, |b|), 8 * kEpsilon).
inline bool approximately(float a, float b) {
  return abs(b - a) < max(1e-6f * max(abs(a), abs(b)), kEpsilon * 8.0f);
}

// Rounds halves to the nearest even value (0.5 -> 0, 1.5 -> 2, -2.5 -> -2).
float round(float v);
inline int roundToInt(float v) { return static_cast<int>(round(v)); }
inline int floorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int ceilToInt(float v) { return static_cast<int>(std::ceil(v)); }

// Classic 2-D gradient noise in 0..1; the same (x, y) always gives the same value. Lattice points
// give 0.5.
float perlinNoise(float x, float y);

inline constexpr bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
// The smallest power of two >= v; 0 for v <= 0. Values above 2^30 give 2^30.
int nextPowerOfTwo(int v);

}  // namespace eng::math
