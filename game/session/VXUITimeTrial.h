#pragma once
// A countdown clock "m:ss": after each frame's updates while startTimer is set, timer runs down in
// game time to 0.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

class VXUITimeTrial : public eng::Behaviour {
 public:
  float timer = 0;  // seconds left
  eng::Ref<eng::Text> textTime;
  bool startTimer = false;

  void lateUpdate() override;

  // "{0}:{1:00}" of whole minutes and whole seconds.
  static std::string format(float seconds);

  std::string typeName() const override { return "VXUITimeTrial"; }
};
