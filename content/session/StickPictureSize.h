#pragma once
// Keeps an on-screen stick's texture at the pixel size its image takes on the screen (the image's
// size in canvas units times its canvas's scale), so the stick camera draws no more pixels than the
// screen shows, and a picture of that size is as sharp as the screen allows. It sits on the stick's
// object before the Joystick3DDisplay, which makes the texture anew whenever these sizes change (a
// new screen size); until the stick has a canvas the sizes stay as they are.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

class Joystick3DDisplay;

namespace content {

class StickPictureSize : public eng::Behaviour {
 public:
  // The smallest side a stick texture takes, pixels.
  static constexpr int kSmallestSide = 16;

  eng::Ref<Joystick3DDisplay> stick;

  void onEnable() override { fit(); }
  void update() override { fit(); }

  std::string typeName() const override { return "StickPictureSize"; }

 private:
  void fit();
};

}  // namespace content
