#pragma once
// A simple autopilot's rules: steer toward a followed object or along a route, bank within a limit,
// leave the controls alone near the ground. It offers the commands as operations; nothing in the game
// drives it. Angles in degrees, distances in world units.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "game/flight/AirplaneInput.h"
#include "game/flight/FlightGizmo.h"
#include "game/flight/SimpleAIMode.h"

namespace Ventrix {

class AirplaneAerodynamicsInterface;

class AirplaneInputSimpleAI : public AirplaneInput {
 public:
  SimpleAIMode mode = SimpleAIMode::FOLLOW;
  eng::Ref<eng::GameObject> followTarget;
  std::vector<eng::Ref<eng::GameObject>> routeWaypoints;
  float waypointHitRadius = 100;  // a waypoint this near counts as reached
  float groundRayDistance = 5;
  float maxRollAngle = 45;  // bank limit for turning
  bool drawGizmos = true;
  int flapsOverride = 0;
  float brakeOverride = 0;
  bool cameraSwitchOverride = false;
  bool engineCutoffOverride = false;
  bool lightToggleOverride = false;
  bool landingGearToggleOverride = false;

  // Guide lines to the target, the ground ray and (on a route) the waypoint radius.
  virtual void onDrawGizmos(FlightGizmos& out) const;
  // -1, 0 or 1 each; 0 without the aerodynamics readout or near the ground.
  virtual float CalculatePitch();
  virtual float CalculateRoll();
  virtual float CalculateYaw();
  // 1 while the target is farther than 0.5, else (or without a target) 0.
  virtual float CalculateThrottle();
  virtual void UpdateReferences();
  virtual void UpdateGroundRay();
  virtual void UpdateDirectionToTarget();
  virtual void UpdateTarget();
  virtual void SetBrake(float value);
  virtual void SetFlaps(int value);
  virtual void ToggleCamera();
  virtual void ToggleEngine();
  virtual void ToggleLights();
  virtual void ToggleLandingGearAssembly();
  virtual void DisableToggles();

  eng::GameObject* CurrentTarget() const { return currentTarget.get(); }
  int WaypointIndex() const { return waypointIndex; }
  bool IsNearGround() const { return isNearGround; }

 private:
  void takeWaypoint(int index);
  // Signed angle from the target direction to the nose about the aircraft's up axis.
  float headingError() const;

  int waypointIndex = 0;
  eng::Ref<AirplaneAerodynamicsInterface> aero;
  eng::Ref<eng::GameObject> currentTarget;
  eng::Vector3 flatForward;  // horizontal nose direction, unit or zero
  eng::Vector3 dirToTarget;  // unit or zero
  eng::RaycastHit groundRayHit;
  bool isNearGround = false;
};

}  // namespace Ventrix
