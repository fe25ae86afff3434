#pragma once
// Keyframed float curve: cubic Hermite segments between keys sorted by time. Outside the keys the
// curve holds the first or last value. Times and tangents are in the caller's units (usually
// seconds, or a normalised 0..1 input); tangents are value change per unit of time.
//
// Key times are finite: a key with a NaN or infinite time is never stored (the constructor and
// setKeys drop it, addKey and moveKey refuse it), so the keys always sort and every segment has a
// finite span.

#include <vector>

namespace eng {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  // Slope arriving at the key from the left; an infinite slope makes the segment before it a step.
  float inTangent = 0.0f;
  // Slope leaving the key to the right; an infinite slope makes the segment after it a step.
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Sorts the keys by time; of several keys with the same time only the first is kept; keys whose time
  // is not finite are dropped.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1); t0 == t1 gives a single key.
  static AnimationCurve linear(float t0, float v0, float t1, float v1);
  // An S curve from (t0, v0) to (t1, v1) with flat ends; t0 == t1 gives a single key.
  static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
  // Value v from t0 to t1 (and, held, everywhere else).
  static AnimationCurve constant(float t0, float t1, float v);

  // 0 for an empty curve, the key's value for a single key. -Infinity reads as the first key's
  // value and +Infinity as the last's; a NaN time (a value that went wrong upstream) reads as the
  // first key's value, so it never travels on as NaN.
  float evaluate(float time) const;

  // Inserts in time order and returns the key's index; -1 (curve unchanged) when a key already
  // sits at that time or the time is not finite.
  int addKey(const Keyframe& key);
  // A key with flat tangents.
  int addKey(float time, float value);
  // Replaces the key at `index` with `key`, re-sorting; returns its new index. Returns -1 and
  // leaves the curve unchanged when the index is out of range, another key has that time or the time
  // is not finite.
  int moveKey(int index, const Keyframe& key);
  // Out-of-range indices are ignored.
  void removeKey(int index);

  int length() const { return static_cast<int>(keys_.size()); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  // Same rules as the constructor.
  void setKeys(std::vector<Keyframe> keys);
  // Index must be in 0..length()-1.
  const Keyframe& operator[](int index) const { return keys_[static_cast<std::size_t>(index)]; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace eng
