#pragma once
// The flight model's central component, on the aircraft's root object. At start it binds the control
// record and the aerodynamics on the same object, sets the body's mass and records two reference points
// for the centre of mass. Each fixed step it drives, in this order, the engines, the aerodynamics, the
// control surfaces, the gear legs and the wheels, and then moves the centre of mass from the wheels
// (standing) to the designed centre (from 30 m/s), so that a standing aircraft cannot tip over.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "game/flight/AirplaneRigidbodyController.h"

namespace Ventrix {

class AirplaneAerodynamics;
class AirplaneControlSurface;
class AirplaneEngine;
class AirplaneInput;
class AirplaneLandingGear;
class AirplaneWheel;

class AirplaneController : public AirplaneRigidbodyController {
 public:
  static constexpr float poundsToKg = 0.453592f;

  float weight = 700;  // kilograms, or pounds when isPounds
  bool isPounds = false;
  // A marker inside the aircraft whose local position follows the centre of mass.
  eng::Ref<eng::GameObject> centerOfGravity;
  std::vector<eng::Ref<AirplaneEngine>> engines;
  std::vector<eng::Ref<AirplaneWheel>> wheels;
  std::vector<eng::Ref<AirplaneLandingGear>> landingGearAssemblies;
  std::vector<eng::Ref<AirplaneControlSurface>> controlSurfaces;

  // Kilograms.
  float getMass() const;
  AirplaneAerodynamics* Aero() const { return aerodynamics.get(); }
  AirplaneInput* Input() const { return input.get(); }

  void start() override;

 protected:
  void ApplyPhysics() override;

 private:
  void bindInput();
  void applyEngines();
  void shiftCenterOfMass();
  eng::Vector3 meanWheelPositionInBodyFrame(bool& found) const;

  eng::Ref<AirplaneInput> input;
  eng::Ref<AirplaneAerodynamics> aerodynamics;
  // Body frame: the mean of the wheels at start (the designed centre when there are none) ...
  eng::Vector3 cgAverage;
  // ... and the centre of mass the body had at start.
  eng::Vector3 cgDesired;
  float percentCG = 0;  // 0 standing .. 1 from 30 m/s
  // The cut-off toggle acts once per press, on the step it is first seen set.
  bool engineCutoffHeld = false;
};

}  // namespace Ventrix
