#pragma once
// A point of the airfield that the fly-by intro circles; `index` orders the points (scene data).

#include "engine/scene/Behaviour.h"

class VXCameraOverviewTarget : public eng::Behaviour {
 public:
  int index = 0;
};
