#pragma once
// One row of the stunt panel: the name of a maneuver step's attitude, a tick once it is flown and the
// arrow of that attitude.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/session/VXManouverCheckInterface.h"

class VXUIManeuverListItem : public eng::Behaviour {
 public:
  using Direction = VXManouverCheckInterface::Direction;

  eng::Ref<eng::Text> label;
  eng::Ref<eng::Image> imageDone;
  eng::Ref<eng::GameObject> arrowUp;
  eng::Ref<eng::GameObject> arrowDown;
  eng::Ref<eng::GameObject> arrowLeft;
  eng::Ref<eng::GameObject> arrowRight;
  eng::Ref<eng::GameObject> arrowForward;
  eng::Ref<eng::GameObject> arrowUpsideDown;
  eng::Ref<eng::GameObject> arrowAnyturn;
  eng::Ref<eng::GameObject> arrowAnyInclination;

  // Shows exactly the arrow of `direction` (None: none).
  void SetDirection(Direction direction);

  std::string typeName() const override { return "VXUIManeuverListItem"; }
};
