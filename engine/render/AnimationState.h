#pragma once
// The playing state of one clip in an Animation: its time, speed and whether it plays. Owned by its
// Animation; pointers to it stay valid until the clip is removed.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/AnimationClip.h"
#include "engine/scene/Transform.h"

namespace eng {

class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

  const std::string& name() const { return name_; }
  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }

  // Seconds since the clip started; keeps growing past the end for looping clips.
  float time() const { return time_; }
  void setTime(float seconds) { time_ = seconds; }
  // time / length (0 for a clip of length 0).
  float normalizedTime() const;
  void setNormalizedTime(float t);
  float length() const { return clip_ ? clip_->length() : 0.0f; }

  // Multiplies the game time the clip advances by; 0 holds it, negative plays it backwards.
  float speed = 1.0f;
  // Stored for the game code; when several states play, the later one in the list wins.
  float weight = 1.0f;
  WrapMode wrapMode = WrapMode::Default;
  int layer = 0;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

 private:
  friend class Animation;
  // A resolved path. Euler channels the clip does not animate keep the angles the transform had
  // when first bound, so that a clip turning one axis never reinterprets the other two.
  struct Target {
    std::string path;
    Ref<Transform> transform;
    Vector3 restEuler;
  };

  std::string name_;
  std::shared_ptr<AnimationClip> clip_;
  float time_ = 0.0f;
  bool enabled_ = false;
  std::vector<Target> targets_;
};

}  // namespace eng
