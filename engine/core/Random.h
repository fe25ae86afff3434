#pragma once
// Seedable pseudo-random source (PCG32). A seed gives the same sequence on every run and machine:
// all mappings from raw bits to floats, ranges and shapes are our own, not the standard library's.
// Not thread-safe; each thread that needs random numbers keeps its own instance.

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace eng {

class Random {
 public:
  // The complete generator state, for saving and replaying a sequence.
  struct State {
    std::uint64_t state = 0;
    std::uint64_t increment = 1;
  };

  explicit Random(std::uint32_t seed = 0);

  // Restarts the sequence of `seed`.
  void setSeed(std::uint32_t seed);
  State state() const { return state_; }
  void setState(const State& state);

  // Uniform raw 32 bits.
  std::uint32_t nextUInt();
  // Uniform in [0, 1], both ends included.
  float value();
  // Uniform between min and max, both ends included (max < min is allowed and mirrors).
  float range(float min, float max);
  // Uniform integer in [min, max): max itself is never returned. When max < min the result lies
  // in (max, min]; when they are equal it is min.
  int range(int min, int max);

  // Uniform inside (or on the surface of) the unit ball, circle and sphere.
  Vector3 insideUnitSphere();
  Vector3 onUnitSphere();
  Vector2 insideUnitCircle();
  // Uniformly distributed rotation.
  Quaternion rotation();
  // A colour whose hue, saturation, value and alpha are uniform in the given 0..1 ranges.
  Color colorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                 float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                 float alphaMin = 1.0f, float alphaMax = 1.0f);

  // The mapping behind value(): the top 24 bits over 2^24 - 1, so 0 gives 0 and all-ones gives 1.
  static float unitFromBits(std::uint32_t bits);

  // The game's global random source, created on first use with a seed from the operating system;
  // the executable's --seed option reseeds it through setSeed. Main thread only.
  static Random& global();

 private:
  State state_;
};

}  // namespace eng
