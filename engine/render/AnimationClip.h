#pragma once
// An animation clip: curves over time (seconds) on the local position, rotation (Euler angles in
// degrees, applied as Quaternion::euler) and scale of transforms named by their path relative to the
// animated object ("" is the object itself, "Gear/Leg" a grandchild). Clips are shared resources.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/render/WrapMode.h"

namespace eng {

enum class AnimatedProperty {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalEulerX,
  LocalEulerY,
  LocalEulerZ,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
};

class AnimationClip {
 public:
  struct Binding {
    std::string path;
    AnimatedProperty property;
    AnimationCurve curve;
  };

  explicit AnimationClip(std::string name = {});

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Adds the curve, replacing one already bound to the same path and property. The clip's length
  // grows to the curve's last key unless a length was set.
  void setCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
  void clearCurves();
  const std::vector<Binding>& bindings() const { return bindings_; }

  // Seconds: the set length, else the time of the latest key of any curve.
  float length() const;
  void setLength(float seconds) { length_ = seconds; }
  float frameRate = 60.0f;
  WrapMode wrapMode = WrapMode::Default;

 private:
  std::string name_;
  std::vector<Binding> bindings_;
  float length_ = -1.0f;
};

}  // namespace eng
