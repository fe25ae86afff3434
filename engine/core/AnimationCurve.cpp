/*
 * Keeps keys sorted by time, no two at the same time, and reads the curve by finding the segment
 * around a time and blending its two keys in hermite. setKeys and addKey establish that order;
 * evaluate's binary search and hermite's division by the span both depend on it.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {
namespace {

bool earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float hermite(const Keyframe& left, const Keyframe& right, float time) {
  const float span = right.time - left.time;
  const float s = (time - left.time) / span;
  // Tangents are per unit of time; over a segment of `span` the Hermite basis wants them scaled.
  const float m0 = left.outTangent * span;
  const float m1 = right.inTangent * span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  return (2.0f * s3 - 3.0f * s2 + 1.0f) * left.value + (s3 - 2.0f * s2 + s) * m0 +
         (-2.0f * s3 + 3.0f * s2) * right.value + (s3 - s2) * m1;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { setKeys(std::move(keys)); }

void AnimationCurve::setKeys(std::vector<Keyframe> keys) {
  // A NaN time would break the ordering the sort and every search rely on.
  std::erase_if(keys, [](const Keyframe& k) { return !std::isfinite(k.time); });
  // Stable, so keys with equal times stay in the order given and the unique below keeps the first
  // of them.
  std::stable_sort(keys.begin(), keys.end(), earlier);
  const auto sameTime = [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; };
  keys.erase(std::unique(keys.begin(), keys.end(), sameTime), keys.end());
  keys_ = std::move(keys);
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v0}});
  // From (0, 0) to (2, 4) the slope is 2. Halfway, hermite adds 0.5 and -0.5 from the tangents to
  // 2 from the values, giving 2, on the line.
  const float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({Keyframe{t0, v0, 0.0f, slope}, Keyframe{t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v0}});
  return AnimationCurve({Keyframe{t0, v0}, Keyframe{t1, v1}});
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float v) { return easeInOut(t0, v, t1, v); }

float AnimationCurve::evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // NaN compares false with every key time: without this the search below finds no key after it.
  if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key strictly later than time. The two early returns ensure it is neither the first
  // key nor the end, so both neighbours exist.
  const auto right = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time}, earlier);
  const Keyframe& a = *(right - 1);
  const Keyframe& b = *right;
  // Must come before hermite, where an infinite tangent would yield NaN or infinity.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  return hermite(a, b, time);
}

int AnimationCurve::addKey(const Keyframe& key) {
  if (!std::isfinite(key.time)) return -1;
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, earlier);
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

int AnimationCurve::addKey(float time, float value) { return addKey(Keyframe{time, value}); }

int AnimationCurve::moveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length() || !std::isfinite(key.time)) return -1;
  // Checked before the erase, so addKey cannot refuse the key once the old one is gone. With keys
  // at 0, 1 and 2, moving index 0 to time 1.5 returns 1.
  for (int i = 0; i < length(); ++i)
    if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) return -1;
  keys_.erase(keys_.begin() + index);
  return addKey(key);
}

void AnimationCurve::removeKey(int index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
}

}  // namespace eng
