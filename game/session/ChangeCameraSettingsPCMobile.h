#pragma once
// Switches a camera's anti-aliasing and post-processing (here: multisampling and HDR) off at creation.

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

class ChangeCameraSettingsPCMobile : public eng::Behaviour {
 public:
  eng::Ref<eng::Camera> cam;

  void awake() override;
};
