#pragma once
// One step of a maneuver: the attitude to reach next and the one attitude that may be passed through
// while waiting for it.

#include "game/session/VXManouverCheckInterface.h"

struct VXManeuverStepInterface {
  VXManouverCheckInterface::Direction direction = VXManouverCheckInterface::Direction::None;
  VXManouverCheckInterface::Direction ignore = VXManouverCheckInterface::Direction::None;
};
