/*
 * Copies the per-layer distances into the camera's cull array once at start, then disables itself;
 * later edits need another UpdateDistances call.
 */
#include "game/session/SetCameraLayerDistance.h"

#include "engine/core/TextFormat.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"

void SetCameraLayerDistance::start() {
  UpdateDistances();
  setEnabled(false);
}

void SetCameraLayerDistance::FindCam() {
  // A camera already assigned is kept; otherwise one is looked for on the same object.
  if (!myCamera) myCamera = getComponent<eng::Camera>();
}

void SetCameraLayerDistance::UpdateDistances() {
  FindCam();
  if (!myCamera) return;
  for (int i = 0; i < kLayers; ++i) distances[static_cast<std::size_t>(i)] = layerDistances[static_cast<std::size_t>(i)].distance;
  myCamera->layerCullDistances = distances;
}

void SetCameraLayerDistance::SetLayerNames() {
  FindCam();
  for (int i = 0; i < kLayers; ++i) {
    LayerDistances& entry = layerDistances[static_cast<std::size_t>(i)];
    const std::string name = eng::LayerMask::layerToName(i);
    if (name.empty()) {
      entry.layer.assign(1, ' ');
      continue;
    }
    // The far plane replaces 0 in the label only; the stored distance stays 0. Without a camera
    // the label shows 0.
    const float shown = entry.distance == 0 && myCamera ? myCamera->farClipPlane : entry.distance;
    std::string label = eng::text::formatN0(shown);
    label += ' ';
    label += name;
    entry.layer = std::move(label);
  }
}
