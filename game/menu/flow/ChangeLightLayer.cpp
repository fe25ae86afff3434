/*
 * Overwrites each renderer's whole mask, once per call; renderers added afterwards keep their own.
 */
#include "game/menu/flow/ChangeLightLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

void ChangeLightLayer::ChangeLayerForChildren() {
  for (eng::Renderer* renderer : gameObject().getComponentsInChildren<eng::Renderer>(true))
    renderer->renderingLayerMask = layer;
}
