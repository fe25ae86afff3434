/*
 * Starts the clip at half its length, for example 1 s into a 2 s clip.
 */
#include "game/session/VXFlagAnimation.h"

#include "engine/scene/GameObject.h"

void VXFlagAnimation::start() {
  if (!anim) anim = getComponent<eng::Animation>();
  if (!anim) return;
  eng::AnimationState* state = anim->state(clipName);
  if (!state) return;
  state->speed = speed;
  state->setTime(state->length() / 2);
  anim->play(clipName);
}
