/*
 * Instantiates the template once and finishes in the same call, without waiting for anything the
 * copy does.
 */
#include "game/session/VXMissionStepTimer.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

void VXMissionStepTimer::customBegin() {
  if (toSpawn)
    eng::instantiate(*toSpawn);
  else
    eng::log::warning("[VXMissionStepTimer|customBegin] " + gameObject().name() + " has no template");
  finishThisStep();
}
