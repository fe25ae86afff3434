/*
 * Does its work in customBegin alone: it instantiates the template or logs a warning, and finishes
 * either way so the chain goes on.
 */
#include "game/session/VXMissionStepInstantiatePrefab.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

void VXMissionStepInstantiatePrefab::customBegin() {
  if (prefabToInstantiate)
    eng::instantiate(*prefabToInstantiate);
  else
    eng::log::warning("[VXMissionStepInstantiatePrefab|customBegin] " + gameObject().name() + " has no template");
  finishThisStep();
}
