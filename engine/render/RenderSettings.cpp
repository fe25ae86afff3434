/*
 * Finds the running engine's RenderSettings, adding one with default values when it has none yet.
 */
#include "engine/render/RenderSettings.h"

#include <memory>

#include "engine/scene/Engine.h"

namespace eng {

RenderSettings& RenderSettings::current() {
  Engine& e = Engine::current();
  if (auto* s = e.system<RenderSettings>()) return *s;
  return e.addSystem(std::make_unique<RenderSettings>());
}

}  // namespace eng
