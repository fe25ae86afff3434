#pragma once
// Watches the flying aircraft from a child object of it. After each frame's updates it sorts the
// aircraft's attitude into one Direction, feeds it to every maneuver of the catalogue, and names each
// completed maneuver in the sky at the aircraft and on the HUD while the player's sky-writing switch
// (VX_STATICS::WRITE_MANOUVER_NAME_IN_SKY) is on. When two namings come less than
// kPrioritySeconds apart, only the labels of the maneuver ranked highest in the catalogue survive and
// the HUD shows that one. Nothing runs once the aircraft is no longer alive.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/session/VXManouverCheckInterface.h"
#include "game/shell/VX_STATICS.h"

class VXAeromodelo;

class VXManouverCheck : public VXManouverCheckInterface {
 public:
  // The resource the aircraft's checker is made from.
  static constexpr const char* kResourceName = "MANOUVER_CHECK";
  static constexpr float kPrioritySeconds = 1;  // game time, exclusive
  // Vertical components of the body axes (dot products with world up) that decide the attitude.
  static constexpr float kUpsideDownUpY = -0.7f;
  static constexpr float kNoseUpForwardY = 0.4f;
  static constexpr float kNoseDownForwardY = -0.4f;
  static constexpr float kBankRightY = 0.55f;

  float timerManouverUI = 0;  // seconds of game time since the last naming

  void lateUpdate() override;

  // Inverted flight overrides pitch, and pitch overrides bank.
  static Direction checkDirection(const eng::Transform& mainTransform);
  static Direction checkDirection(float upY, float forwardY, float rightY);
  // One frame of matching for every maneuver in catalogue order; dt in seconds of game time.
  void compileManeuver(Direction direction, float dt);
  // Names a completed maneuver (see the class comment); the label made, or null when nothing is shown.
  eng::GameObject* ShowManouver(VX_STATICS::ManeuverType maneuver);

  // The display name: the member name split before capitals ("Half Cuban Eight").
  static std::string displayName(VX_STATICS::ManeuverType maneuver);

  // Creates the aircraft's checker from the resource kResourceName as a child at the aircraft's pivot,
  // watching it and its rigid body. The session puts this into VXAeromodelo::attachManouverCheck; the
  // checker made, or null (logged) when the resource is missing or carries no checker.
  static VXManouverCheck* attachTo(VXAeromodelo& aircraft);

 private:
  eng::GameObject* keepHighestRanked(eng::GameObject* newLabel, VX_STATICS::ManeuverType& maneuver);
};
