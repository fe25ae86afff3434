/*
 * Keeps a clip's curves in a flat list, one entry per path and property, and derives the clip's
 * length from their keys on demand.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>

namespace eng {

AnimationClip::AnimationClip(std::string name) : name_(std::move(name)) {}

void AnimationClip::setCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
  for (Binding& b : bindings_) {
    if (b.path == path && b.property == property) {
      b.curve = std::move(curve);
      return;
    }
  }
  bindings_.push_back({std::move(path), property, std::move(curve)});
}

void AnimationClip::clearCurves() { bindings_.clear(); }

float AnimationClip::length() const {
  // A length of 0 counts as set; a negative one means the keys decide.
  if (length_ >= 0.0f) return length_;
  float end = 0.0f;
  for (const Binding& b : bindings_)
    if (b.curve.length() > 0) end = std::max(end, b.curve.keys().back().time);
  return end;
}

}  // namespace eng
