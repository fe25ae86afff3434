#pragma once
// The transmitter's signal bars on the flight HUD. Every 0.25 s of game time it measures how far the
// aircraft is from the pilot figure, shows the one bar for that distance (index 0 the strongest), blinks
// the weakest bar together with the lost-signal warning, and publishes
// VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH = 1 - clamp(d^2 / maxDistance^2, 0, 1), which the
// aircraft uses to cut the radio link. The strength thus falls with the square of the distance.
//
// It starts without an aircraft and finds it (and the pilot figure) by type at an evaluation; the
// next evaluation uses them. Until then, and after the aircraft is destroyed until another is found,
// the published strength keeps its last value.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/VXPlayerInterface.h"

namespace eng {
class Text;
}

class VXUIRadioSignal : public eng::Behaviour {
 public:
  // Seconds of game time between two evaluations.
  static constexpr float kEvaluationPeriod = 0.25f;

  std::vector<eng::Ref<eng::GameObject>> lstSignals;  // at least one bar; index 0 the strongest
  float maxDistance = 2000;                           // world units at which the signal is gone
  float maxDistanceSQRT = 500000;                     // maxDistance squared, taken at start
  eng::Ref<VXAeromodeloInterface> aeroModel;
  eng::Ref<VXPlayerInterface> player;
  eng::Ref<eng::Text> labelLostSignal;
  float time = 0;  // seconds since the last evaluation
  bool blink = false;

  void start() override;
  void lateUpdate() override;

  std::string typeName() const override { return "VXUIRadioSignal"; }

 private:
  void showBar(int index);
  void setLostSignalShown(bool shown);
};
