/*
 * Picks a random clip at start, then sets its position by hand each frame until the end, where the
 * player is disabled and update stops doing anything.
 */
#include "game/session/VX737Animation.h"

#include "engine/scene/GameObject.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

void VX737Animation::start() {
  if (!anim) return;
  std::vector<std::string> names;
  for (eng::AnimationState* state : anim->states()) names.push_back(state->name());
  if (names.empty()) return;
  eng::Random& random = eng::Random::global();
  animationName = names[static_cast<std::size_t>(random.range(0, static_cast<int>(names.size())))];
  started = true;
  percent = random.range(0.0f, kMaxStartPercent);
}

void VX737Animation::update() {
  if (!anim || animationName.empty() || !started || !anim->enabled()) return;
  eng::AnimationState* state = anim->state(animationName);
  if (!state) return;
  // The player must not advance the clip itself, as percent alone decides the position.
  state->speed = 0;
  state->setNormalizedTime(percent);
  anim->play(animationName);
  const float length = state->length();
  // A 10 s clip at speed 1 gains 0.002 in a 0.02 s frame; a clip without length ends at once.
  percent += length > 0 ? eng::Time::deltaTime() * speed / length : 1;
  if (percent >= 1) anim->setEnabled(false);
}
