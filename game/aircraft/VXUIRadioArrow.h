#pragma once
// A hint arrow on the wizard's pages: it fades in while sliding along `movement` (canvas units) over
// about 2.86 s of real time, then starts again from where it began. It runs on unscaled time, so it
// moves while the game is paused.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

class VXUIRadioArrow : public eng::Behaviour {
 public:
  // Alpha gained per second of real time.
  static constexpr float kFadeRate = 0.35f;

  bool fadeIn = true;  // kept with the model data; nothing reads it
  eng::Ref<eng::Image> myImage;
  eng::Ref<eng::RectTransform> myRect;
  eng::Vector3 movement;       // the arrow's travel, canvas units
  eng::Vector3 firstPosition;  // anchored position at start
  eng::Color colorTmp;
  bool started = false;

  void start() override;
  void update() override;

  std::string typeName() const override { return "VXUIRadioArrow"; }
};
