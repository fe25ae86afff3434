#pragma once
// A ring that keeps calling attention: each period `target` grows from nothing to full size while
// `graphic` stays opaque for the first half and fades out over the second. Scaled time.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

class VXUIPulse : public eng::Behaviour {
 public:
  eng::Ref<eng::RectTransform> target;
  eng::Ref<eng::Graphic> graphic;
  float duration = 1;  // seconds per pulse; 0 or less stops the pulse
  float timer = 0;

  void update() override;

  std::string typeName() const override { return "VXUIPulse"; }
};
