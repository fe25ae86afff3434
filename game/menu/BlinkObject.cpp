/*
 * Sets the target's visibility on each update from the game clock alone, keeping no state.
 */
#include "game/menu/BlinkObject.h"

#include <cmath>

#include "engine/core/Time.h"

void BlinkObject::update() {
  if (eng::GameObject* object = target.get()) object->setActive(shownAt(eng::Time::timeAsDouble()));
}

bool BlinkObject::shownAt(double gameTime) { return std::fmod(gameTime, kPeriod) < kShown; }
