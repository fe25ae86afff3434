#pragma once
// An animation player: named clip states that move the transforms below its object. Playing states
// advance by the scaled frame time and are applied once per frame, after lateUpdate and before the
// cameras draw, so a time set by game code during the frame shows in that frame.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "engine/render/AnimationState.h"
#include "engine/scene/Component.h"

namespace eng {

class Animation : public Component {
 public:
  Animation();
  ~Animation() override;

  // The clip play() starts; added as a state of its own name when the player wakes.
  std::shared_ptr<AnimationClip> clip;
  // Plays the default clip each time the player becomes enabled.
  bool playAutomatically = true;
  // The mode of clips and states that say Default.
  WrapMode wrapMode = WrapMode::Once;

  // Adds (or replaces) the state `name` for `clip`; the clip's own name when `name` is empty.
  AnimationState* addClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
  void removeClip(std::string_view name);
  int getClipCount() const { return static_cast<int>(states_.size()); }
  // Null when there is no state of that name.
  AnimationState* state(std::string_view name) const;
  AnimationState* operator[](std::string_view name) const { return state(name); }
  // In the order the clips were added.
  std::vector<AnimationState*> states() const;

  // Starts the state and stops every other one (those rewind to 0). The state keeps its present time,
  // so setting time or normalizedTime before play starts it there. False when there is no such state.
  bool play(std::string_view name);
  bool play();
  // Stops and rewinds.
  void stop(std::string_view name);
  void stop();
  void rewind(std::string_view name);
  bool isPlaying(std::string_view name) const;
  bool isPlaying() const;
  // Applies the playing states at their present times.
  void sample();

  // Advances playing states by `dt` seconds and applies them (the render system calls this each
  // frame).
  void advance(float dt);

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  WrapMode effectiveWrap(const AnimationState& s) const;
  void apply(AnimationState& s, float clipTime);

  std::vector<std::unique_ptr<AnimationState>> states_;
};

}  // namespace eng
