#pragma once
// The abstract component every aircraft model carries, so cameras, HUD, missions, menu and
// customization find "the aircraft" by this type. It holds the model data, three readouts shared with
// the whole game, the preparation of a freshly spawned model (pitched onto its wheels, saved paint
// applied) and the stripping of a model into a menu display piece.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/shell/VXGearAnimationInterface.h"
#include "game/shell/VX_STATICS.h"

class VXAeromodeloInterface : public eng::Behaviour {
 public:
  // ---- readouts shared with the whole game ----
  static inline float SPEED = 0;                  // the aerodynamics' speed readout
  static inline float ALTITUDE = 0;               // metres above world height zero
  static inline float RADIO_SIGNAL_STRENGTH = 1;  // 0 (out of range) .. 1

  // ---- model data ----
  VX_STATICS::MENU_FAMILY menuFamily = VX_STATICS::MENU_FAMILY::NONE;
  VX_STATICS::AIRCRAFT_FAMILY family = VX_STATICS::AIRCRAFT_FAMILY::NONE;
  std::string aircraftOriginalName = "Aircraft Name";
  std::string aircraftName = "Aircraft Name";
  float startingAngle = 0;  // degrees of pitch given by initializeAircraft
  eng::Ref<eng::Transform> gearLeft;
  eng::Ref<eng::Transform> gearRight;  // carries the wheel collider the model pivots about
  eng::Ref<eng::Transform> gearFrontOrTail;
  eng::Ref<eng::WheelCollider> gearLeftCollider;
  eng::Ref<eng::WheelCollider> gearRightCollider;
  eng::Ref<eng::WheelCollider> gearFrontOrTailCollider;
  float wheelColliderMass = 20;  // per wheel collider, gear fully out
  eng::Ref<eng::Transform> engine;
  eng::Ref<eng::Transform> fuelTank;
  eng::Ref<eng::Transform> wingTrailLeft;
  eng::Ref<eng::Transform> wingTrailRight;
  eng::Ref<eng::Transform> centerOfGravity;
  eng::Ref<eng::GameObject> sounds;
  std::vector<eng::Ref<VXGearAnimationInterface>> lstGearAnimation;  // empty: fixed gear
  float Wingspan = 1;  // world units
  float Lenght = 1;    // world units (spelled this way)
  int flaps = 0;       // flap steps; 0: no flaps
  int flap = 0;        // present flap step
  bool isInitialized = false;
  bool isAlive = true;

  // ---- the concrete aircraft ----
  virtual void startCustom() = 0;
  virtual void updateCustom() = 0;
  virtual void setAirplaneSoundsDooplerLevel(float doppler) = 0;

  void start() override;
  void update() override;

  // Pitches the model by startingAngle about the right main wheel's ground contact and applies the
  // saved paint; once.
  void initializeAircraft();
  // Running propellers and the shadow of a menu display model.
  void initEffectsOnMenu();
  // Turns the aircraft into a static display model.
  void cleanFromScripts();
  void setAllGears(bool gearUp);
  void setFlap();
};
