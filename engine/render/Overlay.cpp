/*
 * Forwards overlay calls to the render system. Adding goes through current(), while removal and
 * ImGui release use find() and do nothing when it returns null, so they can run without a render
 * system.
 */
#include "engine/render/Overlay.h"

#include "engine/render/RenderSystem.h"

namespace eng {

Overlay::Token Overlay::addProvider(int order, UiProvider provider) {
  return RenderSystem::current().addOverlay(order, std::move(provider), nullptr);
}

Overlay::Token Overlay::addImGuiProvider(int order, ImGuiProvider provider) {
  return RenderSystem::current().addOverlay(order, nullptr, std::move(provider));
}

bool Overlay::removeProvider(Token token) {
  RenderSystem* rs = RenderSystem::find();
  return rs && rs->removeOverlay(token);
}

void Overlay::releaseImGui() {
  if (RenderSystem* rs = RenderSystem::find()) rs->backend().releaseImGui();
}

}  // namespace eng
