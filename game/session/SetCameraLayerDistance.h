#pragma once
// Per-layer cull distances for a camera, applied once before the first frame (then the component
// switches itself off). Distances are measured straight from the camera; 0 means the far plane.

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

class SetCameraLayerDistance : public eng::Behaviour {
 public:
  static constexpr int kLayers = 32;

  struct LayerDistances {
    std::string layer;   // a label for the authoring view only
    float distance = 0;  // world units; 0: the camera's far plane
  };

  std::array<LayerDistances, kLayers> layerDistances{};
  std::array<float, kLayers> distances{};
  eng::Ref<eng::Camera> myCamera;

  void start() override;

  void UpdateDistances();
  // Labels each entry "<distance N0> <layer name>" (the far plane's distance for 0); " " for a layer
  // without a name.
  void SetLayerNames();
  void FindCam();
};
