#pragma once
// A capture aid for the menu scene: hides the first child of the menu controller's object, then shows
// the aircraft of a fixed list one after another in the preview by clicking their buttons as a player
// would (so each change is also remembered as the family's last aircraft). The first stays about 6 s,
// every later one about 1 s; the list repeats without end. From the first timed change on, the orbit
// camera of the menu turns at 0.5 degrees per second.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

class MenuAircraftButton;

class VXMenuCycleAirplanes : public eng::Behaviour {
 public:
  static constexpr float kStartDelay = 5.0f;    // seconds of game time before the changes start
  static constexpr float kChangePeriod = 1.0f;  // seconds of game time per aircraft after that
  static constexpr float kSlowOrbitSpeed = 0.5f;  // degrees per second

  // Catalogue keys; a key without a button clicks nothing and leaves the aircraft before on screen.
  std::vector<std::string> airplanes = defaultAirplanes();
  float timeStart = 0;   // seconds since start
  float timeChange = 0;  // seconds since the last change, counted only after kStartDelay
  int index = 0;         // position of the next key
  std::vector<eng::Ref<MenuAircraftButton>> lstButtons;

  void start() override;
  void update() override;
  void changeAirplane();

  static std::vector<std::string> defaultAirplanes();

  std::string typeName() const override { return "VXMenuCycleAirplanes"; }
};
