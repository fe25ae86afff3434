/*
 * Registers the target with the minimap at start and takes it off again on collection. killMe
 * first moves whatever should outlast the target out of its hierarchy, then raises the shared
 * counter that checkpoint steps wait on, and destroys the object last.
 */
#include "game/session/VXMissionTrigger.h"

#include "engine/scene/Engine.h"
#include "game/shell/VXUIGameCanvasInterface.h"

namespace {

// Unparented so that destroying the trigger does not take the object with it.
void releaseIntoWorld(eng::GameObject& object) {
  object.setActive(true);
  object.transform().setParent(nullptr, true);
}

}  // namespace

void VXMissionTrigger::start() {
  auto* canvas = eng::findObjectOfType<VXUIGameCanvasInterface>();
  if (canvas && canvas->painelMinimapa)
    minimap = canvas->painelMinimapa->getComponentInChildren<VXUIMissionMinimapInterface>(true);
  if (minimap) minimap->addTarget(transform());
}

void VXMissionTrigger::killMe() {
  // A repeated call must not raise the counter twice.
  if (isKilled) return;
  if (eng::GameObject* effect = destroyEffect.get()) {
    releaseIntoWorld(*effect);
    eng::destroy(effect, kEffectSeconds);
  }
  for (const auto& entry : lstUnparentWhenDestroyed)
    if (eng::GameObject* object = entry.get()) releaseIntoWorld(*object);
  isKilled = true;
  VX_STATICS::MISSION_CHECKPOINT_AMOUNT += 1;
  if (minimap) minimap->removeTarget(transform());
  eng::destroy(&gameObject());
}
