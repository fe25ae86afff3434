/*
 * Instantiates a template and then adjusts the copy: item positions, pose, scale and name. With
 * nothing to place it logs a warning and finishes, leaving the marker attached.
 */
#include "game/session/VXMissionStepSpawnObjectAt.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/session/VXMissionItemSpawn.h"

void VXMissionStepSpawnObjectAt::customBegin() {
  eng::GameObject* copy = toSpawn ? eng::instantiate(*toSpawn) : nullptr;
  if (!copy) {
    eng::log::warning("[VXMissionStepSpawnObjectAt|customBegin] " + gameObject().name() + " has nothing to place");
    finishThisStep();
    return;
  }
  eng::Transform* marker = transform().childCount() > 0 ? &transform().child(0) : nullptr;
  if (marker) marker->setParent(nullptr, true);
  // Replaces the world position stored by awake, because the item later applies firstPosition as a
  // local position.
  for (VXMissionItemSpawn* item : copy->getComponentsInChildren<VXMissionItemSpawn>(true))
    item->firstPosition = item->transform().localPosition();
  if (marker) copy->transform().setPositionAndRotation(marker->position(), marker->rotation());
  copy->transform().setLocalScale(eng::Vector3::one());
  const std::string& name = copy->name();
  // Cuts from the first parenthesis on: "Ring(Clone)" becomes "Ring", and a name without one is
  // left alone.
  if (const auto cut = name.find('('); cut != std::string::npos) copy->setName(name.substr(0, cut));
  finishThisStep();
}
