#pragma once
// The names of a map, shown by the intro overlay. Each map scene carries one.

#include <string>

#include "engine/scene/Behaviour.h"

class VXCenarioInfo : public eng::Behaviour {
 public:
  std::string countryName;
  std::string airfieldName;
};
