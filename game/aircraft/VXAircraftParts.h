#pragma once
// The record of an aircraft's parts as its model was authored. Its object holds the intact model,
// which the crash hides; no other operation of the game reads the lists.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/aircraft/VXAircraftPivotsConfig.h"

class VXAircraftParts : public eng::Behaviour {
 public:
  using Parts = std::vector<eng::Ref<eng::Transform>>;

  Parts aileronLeft;
  Parts aileronRight;
  Parts elevators;
  Parts rudder;
  Parts propeller;
  Parts propDisk;
  Parts gearMain;
  Parts gearNose;
  Parts gearTail;
  Parts floaters;
  Parts glass;
  Parts jetBursts;
  std::vector<VXAircraftPivotsConfig> lstPivots;

  // Every list emptied; the pivot records stay.
  void ResetLists();
};
