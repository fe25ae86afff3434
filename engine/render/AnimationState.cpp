/*
 * Converts a state's clock to and from a fraction of its clip's length, unwrapped: 3 s into a 2 s
 * clip is 1.5.
 */
#include "engine/render/AnimationState.h"

namespace eng {

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)) {
  // Copied once; a later change to the clip's mode does not reach this field.
  if (clip_) wrapMode = clip_->wrapMode;
}

float AnimationState::normalizedTime() const {
  const float len = length();
  return len > 0.0f ? time_ / len : 0.0f;
}

void AnimationState::setNormalizedTime(float t) { time_ = t * length(); }

}  // namespace eng
