#pragma once
// The game's RC aircraft, on the root of every aircraft model beside the flight model. At the start of
// flight it loads the aircraft's stick sensitivities and tells the HUD which aircraft buttons to show;
// every frame it publishes speed and altitude, samples the two transmitter sticks, cuts the throttle
// after more than 5 s out of radio range, hands the sticks to the input module, switches the smoke
// trail and moves the gear legs with the gear animation. A collision faster than 35 world units per
// second turns the intact model into physical debris with explosion and smoke effects (on the test map
// the session reloads the aircraft instead).

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/aircraft/VXSmokeManager.h"
#include "game/aircraft/VXTransmitterInput.h"
#include "game/flight/AirplaneAerodynamics.h"
#include "game/flight/AirplaneControlSurface.h"
#include "game/flight/AirplaneEngine.h"
#include "game/flight/AirplaneInputAxes.h"

class VXAeromodelo : public VXAeromodeloInterface {
 public:
  static constexpr float kCrashSpeed = 35;           // world units per second, relative, exclusive
  static constexpr float kSignalLostSeconds = 5;     // out of range longer than this cuts the throttle
  static constexpr float kFailedCanvasSeconds = 15;  // after the crash

  eng::Ref<Ventrix::AirplaneInputAxes> airplaneInputAxes;
  eng::Ref<Ventrix::AirplaneControlSurface> elevator;  // unread here
  eng::Ref<Ventrix::AirplaneControlSurface> aileronLeft;
  eng::Ref<Ventrix::AirplaneControlSurface> aileronRight;
  eng::Ref<Ventrix::AirplaneControlSurface> rudder;
  eng::Ref<Ventrix::AirplaneAerodynamics> infos;  // source of the speed readout
  eng::Ref<Ventrix::AirplaneEngine> airplaneEngine;
  eng::Ref<VXSmokeManager> smoke;
  eng::Ref<eng::GameObject> destruction;  // inactive; the pieces the aircraft breaks into
  eng::Vector3 gearMainLeftFirstPosition;
  eng::Vector3 gearMainRightFirstPosition;
  eng::Vector3 gearMainFrontOrTailFirstPosition;
  float timerSignal = 0;      // seconds of game time with the radio signal at or below 0
  int lastGearState = -1;     // the first gear animation's state, copied every frame
  float timerDeadCanvas = 0;  // seconds of game time since the crash
  eng::Ref<eng::GameObject> canvasFailed;

  // The desktop build's USB transmitter reader: the one on this object, else the one this hook adds at
  // the start of flight, else the stored-mapping reader once a transmitter has been chosen in the
  // calibration wizard (null: a desktop build without a transmitter reads idle sticks).
  std::function<VXTransmitterInput*(eng::GameObject& aircraft)> addTransmitterInput;
  eng::Ref<VXTransmitterInput> radioInput;
  // Attaches the session's maneuver checker, as the first step of the start of flight. Filled by
  // whoever assembles the session (the aircraft library does not know the checker); empty: none.
  std::function<void(VXAeromodelo& aircraft)> attachManouverCheck;

  void awake() override;
  void startCustom() override;
  void updateCustom() override;
  void setAirplaneSoundsDooplerLevel(float doppler) override;
  void onCollisionEnter(const eng::Collision& collision) override;
  // Collects the mission target whose trigger collider (or a parent of it) carries one.
  void onTriggerEnter(eng::Collider& other) override;

  // The crash at the world point of the impact.
  void killMe(const eng::Vector3& posicaoColisao);

  // 1 while the radio link holds or has been lost for at most kSignalLostSeconds, else 0.
  float radioSignal();

 private:
  void loadSensitivities();
  void prepareTransmitter();
  void sampleSticks(eng::Vector2& left, eng::Vector2& right);
  void switchSmoke();
  void moveGearLegs();
  void afterCrash();

  bool failedCanvasRequested_ = false;  // the screen is asked for once, even when it cannot be made
};
