/*
 * Keeps a light in the render system's list while it is enabled, and removes it on disable or
 * destruction.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace eng {

Light::Light() = default;

Light::~Light() {
  if (RenderSystem* rs = RenderSystem::find()) rs->lights().remove(this);
}

void Light::onEnable() { RenderSystem::current().lights().add(this); }

void Light::onDisable() {
  if (RenderSystem* rs = RenderSystem::find()) rs->lights().remove(this);
}

}  // namespace eng
