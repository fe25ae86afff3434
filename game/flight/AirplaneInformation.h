#pragma once
// An instrument readout of the aircraft, refreshed each physics step: altitudes in feet, mean engine
// RPM and fuel, speeds in three units and the attitude angles. Sits on the aircraft's root object
// beside the controller; gust zones use it for their altitude and speed bands.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/flight/FlightGizmo.h"

namespace Ventrix {

class AirplaneController;

class AirplaneInformation : public eng::Behaviour {
 public:
  static constexpr float metersToFeet = 3.28084f;

  bool showHelperGizmos = true;

  float MSL() const { return meanSeaLevel; }       // world height, feet
  float AGL() const { return aboveGroundLevel; }   // above the ground below, feet
  float RPM() const { return averageRMP; }
  float Fuel() const { return averageFuel; }
  float FuelNormalized() const { return averageFuelNormalized; }
  float MPH() const { return milesPerHour; }
  float Knots() const { return knotsPerHour; }
  float KPH() const { return kmPerHour; }
  float RollAngle() const { return rollAngle; }
  float PitchAngle() const { return pitchAngle; }

  void start() override;
  void fixedUpdate() override;
  // The centre-of-gravity marker with its axes, and each engine's thrust line.
  void onDrawGizmos(FlightGizmos& out) const;

 private:
  void UpdateInformation();
  float CalculateAvgRPM() const;
  // Over the engines that have a tank; 0 when none has one.
  float CalculateAvgFuel(bool normalized) const;

  eng::Ref<AirplaneController> controller;
  float meanSeaLevel = 0;
  float aboveGroundLevel = 0;  // kept when the ray below finds nothing
  float averageRMP = 0;
  float averageFuel = 0;
  float averageFuelNormalized = 0;
  float milesPerHour = 0;
  float knotsPerHour = 0;
  float kmPerHour = 0;
  float rollAngle = 0;
  float pitchAngle = 0;
};

}  // namespace Ventrix
