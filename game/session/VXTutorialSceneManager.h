#pragma once
// The start router of the cold-start scene: a first run on a phone goes to map 1 with the tutorial
// flag set, every other start to the menu. The request is repeated once after 1 s of game time in
// case the first one has not taken the player away yet.

#include "engine/scene/Behaviour.h"

class VXTutorialSceneManager : public eng::Behaviour {
 public:
  static constexpr float kRepeatSeconds = 1;

  float timer = 0;  // seconds since the routing scene started

  void start() override;
  void update() override;

 private:
  static void requestScene();
};
