#pragma once
// The camera manager as the HUD and the session driver see it: the selectable cameras, the fly-by
// intro camera, the present one and the end-of-mission one (all scene data or set by the manager).

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/shell/VXCameraInterface.h"

class VXCameraManagerInterface : public eng::Behaviour {
 public:
  std::vector<eng::Ref<VXCameraInterface>> lstCamera;
  eng::Ref<VXCameraInterface> overviewCamera;
  eng::Ref<VXCameraInterface> activeCamera;
  eng::Ref<VXCameraInterface> finishCamera;

  virtual void nextCamera() {}
};
