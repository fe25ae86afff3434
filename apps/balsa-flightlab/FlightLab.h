#pragma once
// The flight lab: a flat field ("FlightLab", ground on the "Ground" layer, top at height 0) on which
// one aircraft model is placed the way a map places it (at the origin, named by its key, pitched onto
// its gear by the aircraft base class) and flown through the game's own stick path: the transmitter
// controls go onto the on-screen stick statics, which the aircraft samples every frame and hands to
// its input module. The session is a fresh player's: stick mode as given, the default exponential
// curves, sensitivities from the store, a calm day. Every frame runs exactly one fixed step.

#include <functional>
#include <string>
#include <string_view>

#include "apps/balsa-flightlab/TelemetryWriter.h"
#include "apps/balsa-flightlab/TransmitterSticks.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Engine.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/shell/VX_STATICS.h"

namespace balsa::flightlab {

class FlightLab {
 public:
  static constexpr const char* kSceneName = "FlightLab";
  static constexpr double kStep = 0.02;             // seconds per frame and per fixed step
  static constexpr float kFieldSize = 12000;        // world units on a side
  static constexpr double kStandardPullUpAt = 3.0;  // seconds into the standard take-off

  static constexpr float kClimbPitch = 20;          // degrees: the climb-out's nose-up attitude

  // The standard take-off: full throttle from the start, half up-elevator from kStandardPullUpAt.
  static TransmitterSticks standardTakeOff(double seconds);
  // The take-off and climb-out the lab flies without scripted input: the standard take-off until the
  // nose rises, then the elevator holds kClimbPitch (never more than half travel either way), so
  // that models with more thrust than weight climb out instead of looping.
  static TransmitterSticks climbOut(double seconds, float pitchDegrees);

  // The engine must have the game's content registered.
  FlightLab(eng::Engine& engine, VX_STATICS::JOYSTICK_MODE mode = VX_STATICS::JOYSTICK_MODE::MODE_2);
  ~FlightLab();
  FlightLab(const FlightLab&) = delete;
  FlightLab& operator=(const FlightLab&) = delete;

  // Loads the field and places the aircraft; false (with the reason) when there is no such model.
  bool spawn(std::string_view key, std::string* why = nullptr);

  // Puts the controls on the on-screen sticks, as the on-screen stick component would.
  void hold(const TransmitterSticks& controls);
  // From now on the scripted input's stick commands move the on-screen sticks.
  void followScriptedSticks();

  // One frame of kStep: one fixed step.
  void step();

  VX_STATICS::JOYSTICK_MODE mode() const { return mode_; }
  VXAeromodelo* aircraft() const { return aircraft_.get(); }
  const std::string& key() const { return key_; }
  // Seconds of game time.
  double time() const;
  // This fixed step's state, for the telemetry.
  TelemetryRow telemetry() const;
  // Metres above the field (the aircraft's readout).
  float altitude() const;
  // No wheel or skid on the ground and the pivot above it.
  bool airborne() const;

 private:
  static void buildField(eng::Scene& scene);
  void prepareSession();

  eng::Engine& engine_;
  VX_STATICS::JOYSTICK_MODE mode_;
  std::string key_;
  eng::Ref<VXAeromodelo> aircraft_;
  eng::EventToken stickListener_ = -1;
};

}  // namespace balsa::flightlab
