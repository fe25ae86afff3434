#pragma once
// An item a mission drops: kDropSeconds of game time after it appears it is put back at firstPosition
// (local) when forceFirstPosition is set, and its rigid body, if any, stops being kinematic so that
// it falls.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class VXMissionItemSpawn : public eng::Behaviour {
 public:
  static constexpr float kDropSeconds = 3;  // game time, exclusive

  bool forceFirstPosition = true;
  // World position at creation; a spawn step overwrites it with the local position right after.
  eng::Vector3 firstPosition;
  bool started = false;
  float timer = 0;

  void awake() override;
  void update() override;

  std::string typeName() const override { return "VXMissionItemSpawn"; }
};
