#pragma once
// Assembles the object tree of one "Aircrafts/<key>" model from its generated assets: everything the
// game's aircraft, the flight model, the effects and the paint read.
//
//   <key>                  rigid body, input module, aerodynamics, controller, VXAeromodelo, paint;
//                          its pivot on the ground under the aircraft once it is pitched onto its gear
//     Model                VXAircraftParts: the intact model, hidden by the crash
//       Fuselage ...       the generated parts at their pivots (control surfaces with their
//                          AirplaneControlSurface, retracting legs with VXGearAnimation), convex crash
//                          colliders on the solid parts
//       GearLeft, GearRight, GearFrontOrTail, Gear<n>
//                          wheel colliders with AirplaneWheel, suspension down the object's -Y
//                          (skids for belly, hull and float aircraft), leaning by the start angle
//       Engine<n>          AirplaneEngine and AirplanePropeller at each thrust point, facing the thrust
//       FuelTank, Smoke, Exhaust<n> or JetBurst<n>, WingTrailLeft, WingTrailRight
//     CenterOfGravity      at the centre of mass
//     Sounds               VXAeromodeloSounds: EngineIdle, EngineFullThrottle, Crash
//     Shadow               VXDecalShadow
//     Destruction          inactive: the debris pieces with convex colliders and their masses
//
// Every object is on the "Aircraft" layer.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/aircraft/AircraftAssets.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"

namespace Ventrix {
class AirplaneControlSurface;
class AirplaneWheel;
}  // namespace Ventrix

namespace content {

class AircraftModelBuilder {
 public:
  static std::unique_ptr<eng::GameObject> build(const AircraftAssets& assets);

 private:
  // A wheel collider to place: in the model frame, with the contact point its suspension rests on.
  struct WheelPlan {
    std::string holder;     // "GearLeft", ...
    std::string wheelPart;  // the visible wheel it drives; empty for skids
    AircraftSide side = AircraftSide::Centre;
    eng::Vector3 axle;      // the wheel's centre at rest
    float radius = 0.1f;
    bool main = false;      // one of the two main wheels
    bool steers = false;
  };

  explicit AircraftModelBuilder(const AircraftAssets& assets);

  std::unique_ptr<eng::GameObject> run();
  void planWheels();
  float groundLift() const;
  eng::Quaternion suspensionTurn() const;
  void buildBody();
  void buildParts();
  eng::GameObject& addPartObject(const AircraftPart& part, std::size_t index, eng::GameObject& parent);
  eng::GameObject& addRetractingLeg(const AircraftPart& part, eng::GameObject& parent);
  void buildGear();
  void buildEngines();
  void buildEffects();
  void buildSounds();
  void buildShadow();
  void buildDestruction();
  void wireAircraft();
  void fillPartRecords();

  eng::Vector3 rootLocal(const eng::Vector3& model) const { return model + eng::Vector3(0, lift_, 0); }
  eng::GameObject* part(const std::string& name) const;

  const AircraftAssets& a_;
  const AircraftRecord& spec_;
  const AircraftGeometry& geo_;
  const AircraftFlightTuning& tune_;
  std::vector<WheelPlan> wheels_;
  float lift_ = 0;  // height of the model frame's origin above the root's pivot
  std::unique_ptr<eng::GameObject> root_;
  eng::GameObject* model_ = nullptr;
  std::map<std::string, eng::GameObject*> parts_;  // part name -> the object in the part's own frame
  std::vector<eng::GameObject*> gearHolders_;      // parallel to wheels_
  std::vector<Ventrix::AirplaneWheel*> airplaneWheels_;
  std::vector<eng::GameObject*> legAnimations_;    // objects carrying a VXGearAnimation, first drives
  std::vector<eng::GameObject*> engines_;
  eng::GameObject* smoke_ = nullptr;
  eng::GameObject* sounds_ = nullptr;
  eng::GameObject* centerOfGravity_ = nullptr;
  eng::GameObject* destruction_ = nullptr;
  eng::GameObject* fuelTank_ = nullptr;
  eng::GameObject* trailLeft_ = nullptr;
  eng::GameObject* trailRight_ = nullptr;
  std::vector<eng::GameObject*> exhausts_;
  std::vector<std::pair<Ventrix::AirplaneControlSurface*, AircraftSide>> surfaces_;
};

}  // namespace content
