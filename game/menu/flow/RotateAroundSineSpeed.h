#pragma once
// A self-running camera that sways around its target: it turns about the target's vertical axis at
// a speed that swings with a sine of the scene's time (a period of about 63 s), keeps its height,
// and yaws aside so the target sits off the picture's centre by an angle that grows with the
// screen's width-to-height ratio (10 degrees at 16:9).

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

class RotateAroundSineSpeed : public eng::Behaviour {
 public:
  static constexpr float kHeight = 2.35f + 0.5f;  // world units, added to the turn of the frame

  eng::Ref<eng::GameObject> target;
  float speed = 5;        // degrees turned this frame
  float desloc = 10;      // degrees aside at 16:9
  float calcDesloc = 10;  // degrees aside at the present screen ratio
  eng::Vector3 pos;       // the position written this frame

  // The screen no longer sleeps.
  void start() override;
  void update() override;

  std::string typeName() const override { return "RotateAroundSineSpeed"; }
};
