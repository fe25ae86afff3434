/*
 * Plays clips by writing curve values into transforms. Each frame advance() moves the clocks of
 * the enabled states, sample() turns every such clock into a time inside the clip by the state's
 * wrap mode, and apply() evaluates the curves at that time and writes the transforms. The clock
 * itself is left unwrapped, so wrapping is worked out afresh at each sample. Enabling the player
 * lists it with the render system; disabling or destroying it takes it out.
 */
#include "engine/render/Animation.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"

namespace eng {

Animation::Animation() = default;

Animation::~Animation() {
  if (RenderSystem* rs = RenderSystem::find()) rs->animations().remove(this);
}

// The test spares a state already added under the clip's name: addClip() would replace it and lose
// its time, speed and wrap mode.
void Animation::awake() {
  if (clip && !state(clip->name())) addClip(clip);
}

// Disabling leaves the states' flags and clocks alone, so a state that was playing goes on from
// its old time when the player is enabled again.
void Animation::onEnable() {
  RenderSystem::current().animations().add(this);
  if (playAutomatically && clip) play();
}

void Animation::onDisable() {
  if (RenderSystem* rs = RenderSystem::find()) rs->animations().remove(this);
}

// Replacing destroys the old state, so pointers to it dangle. The new one goes to the end of the
// list, disabled and at time 0.
AnimationState* Animation::addClip(std::shared_ptr<AnimationClip> c, std::string name) {
  if (!c) return nullptr;
  if (name.empty()) name = c->name();
  removeClip(name);
  states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(c)));
  return states_.back().get();
}

void Animation::removeClip(std::string_view name) {
  std::erase_if(states_, [&](const auto& s) { return s->name() == name; });
}

AnimationState* Animation::state(std::string_view name) const {
  for (const auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

std::vector<AnimationState*> Animation::states() const {
  std::vector<AnimationState*> out;
  for (const auto& s : states_) out.push_back(s.get());
  return out;
}

// The lookup comes before the loop, so an unknown name leaves whatever is playing untouched.
bool Animation::play(std::string_view name) {
  AnimationState* target = state(name);
  if (!target) return false;
  for (const auto& s : states_) {
    if (s.get() == target) continue;
    s->enabled_ = false;
    s->time_ = 0.0f;
  }
  target->enabled_ = true;
  return true;
}

// Restores the default clip's state if it was removed. The lookup goes by name, so another clip
// added under that name is what plays. Without a default clip the first state in the list starts.
bool Animation::play() {
  if (clip) {
    if (!state(clip->name())) addClip(clip);
    return play(clip->name());
  }
  return !states_.empty() && play(states_.front()->name());
}

// Writes no transform: the object keeps the pose of the last sample.
void Animation::stop(std::string_view name) {
  if (AnimationState* s = state(name)) {
    s->enabled_ = false;
    s->time_ = 0.0f;
  }
}

void Animation::stop() {
  for (const auto& s : states_) {
    s->enabled_ = false;
    s->time_ = 0.0f;
  }
}

void Animation::rewind(std::string_view name) {
  if (AnimationState* s = state(name)) s->time_ = 0.0f;
}

bool Animation::isPlaying(std::string_view name) const {
  const AnimationState* s = state(name);
  return s && s->enabled_;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

// The first mode that is not Default wins, in the order state, clip, player, and Once if all three
// say Default. A Default state with a Loop clip loops even if the player says Once.
WrapMode Animation::effectiveWrap(const AnimationState& s) const {
  if (s.wrapMode != WrapMode::Default) return s.wrapMode;
  if (s.clip_ && s.clip_->wrapMode != WrapMode::Default) return s.clip_->wrapMode;
  return wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode;
}

void Animation::sample() {
  for (const auto& s : states_) {
    if (!s->enabled_) continue;
    const float len = s->length();
    float t = s->time_;
    switch (effectiveWrap(*s)) {
      case WrapMode::Loop:
        // For a clip of 2 s at time 2.5, Loop samples 0.5 and PingPong, on its way back, 1.5.
        t = len > 0 ? math::repeat(t, len) : 0.0f;
        break;
      case WrapMode::PingPong:
        t = len > 0 ? math::pingPong(t, len) : 0.0f;
        break;
      default:
        // Once and the remaining modes hold the end poses. length() is never negative, so the
        // bounds given to clamp are in order.
        t = std::clamp(t, 0.0f, len);
        break;
    }
    apply(*s, t);
  }
}

// Stopping has to follow sample(), which skips disabled states. A 1 s Once clip at 0.98 with dt
// 0.05 reaches 1.03, is posed at 1.0, and only then is disabled and set to 0.
void Animation::advance(float dt) {
  for (const auto& sp : states_) {
    AnimationState& s = *sp;
    if (!s.enabled_) continue;
    s.time_ += dt * s.speed;
  }
  sample();
  // A clip that plays once stops after its last pose was applied, and rewinds.
  for (const auto& sp : states_) {
    AnimationState& s = *sp;
    if (!s.enabled_ || effectiveWrap(s) != WrapMode::Once) continue;
    const float len = s.length();
    // The end depends on direction: backwards it is time 0, so a reversed Once clip needs its time
    // set above 0 first or it ends on the first advance.
    const bool ended = s.speed >= 0 ? s.time_ >= len : s.time_ <= 0.0f;
    // Speed 0 holds a state even at its end, unless the clip has no length and so nothing to hold.
    if (ended && (s.speed != 0.0f || len <= 0.0f)) {
      s.enabled_ = false;
      s.time_ = 0.0f;
    }
  }
}

// Works in two passes: resolve each bound path to a cached target, then gather all channels of a
// target and write them together.
void Animation::apply(AnimationState& s, float clipTime) {
  if (!s.clip_) return;
  for (const AnimationClip::Binding& b : s.clip_->bindings()) {
    auto it = std::find_if(s.targets_.begin(), s.targets_.end(), [&](const auto& t) { return t.path == b.path; });
    if (it == s.targets_.end() || !it->transform) {
      // A path that finds nothing is looked up again on every apply, so a child added later is
      // picked up.
      Transform* t = b.path.empty() ? &transform() : transform().find(b.path);
      if (!t) continue;
      AnimationState::Target target{b.path, Ref<Transform>(t), t->localEulerAngles()};
      if (it == s.targets_.end()) {
        s.targets_.push_back(std::move(target));
        it = s.targets_.end() - 1;
      } else {
        *it = std::move(target);
      }
    }
  }
  // One write per transform: start from its rest pose, overlay every animated channel.
  for (AnimationState::Target& target : s.targets_) {
    Transform* t = target.transform.get();
    if (!t) continue;
    // Position and scale start from the present values, so axes without a curve follow the game
    // code. Rotation starts from the stored angles: rest (10, 20, 0) with y driven to 90 gives
    // (10, 90, 0).
    Vector3 pos = t->localPosition(), euler = target.restEuler, scale = t->localScale();
    bool rotated = false;
    for (const AnimationClip::Binding& b : s.clip_->bindings()) {
      if (b.path != target.path) continue;
      const float v = b.curve.evaluate(clipTime);
      switch (b.property) {
        case AnimatedProperty::LocalPositionX:
          pos.x = v;
          break;
        case AnimatedProperty::LocalPositionY:
          pos.y = v;
          break;
        case AnimatedProperty::LocalPositionZ:
          pos.z = v;
          break;
        case AnimatedProperty::LocalEulerX:
          euler.x = v;
          rotated = true;
          break;
        case AnimatedProperty::LocalEulerY:
          euler.y = v;
          rotated = true;
          break;
        case AnimatedProperty::LocalEulerZ:
          euler.z = v;
          rotated = true;
          break;
        case AnimatedProperty::LocalScaleX:
          scale.x = v;
          break;
        case AnimatedProperty::LocalScaleY:
          scale.y = v;
          break;
        case AnimatedProperty::LocalScaleZ:
          scale.z = v;
          break;
      }
    }
    if (pos != t->localPosition()) t->setLocalPosition(pos);
    // Without an Euler channel the rotation is not written at all, not even back to the rest
    // angles.
    if (rotated) t->setLocalRotation(Quaternion::euler(euler));
    if (scale != t->localScale()) t->setLocalScale(scale);
  }
}

}  // namespace eng
