/*
 * Turns the aircraft's attitude into maneuver names once per frame. The path runs from lateUpdate
 * through checkDirection to compileManeuver, which advances each catalogue entry by itself and
 * calls ShowManouver on completion. There timerManouverUI decides whether keepHighestRanked has to
 * settle a conflict between labels that are close in time. The checker needs rb to run at all, and
 * attachTo supplies it.
 */
#include "game/session/VXManouverCheck.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Engine.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/session/VXManeuverInterface.h"
#include "game/session/VXUIManouver.h"
#include "game/shell/VXUIGameCanvasInterface.h"

void VXManouverCheck::lateUpdate() {
  if (!rb) return;
  // Without an aeromodelo the alive test is skipped and the body alone is watched.
  if (aeromodelo && !aeromodelo->isAlive) return;
  currentDirection = checkDirection(rb->transform());
  compileManeuver(currentDirection, eng::Time::deltaTime());
}

VXManouverCheck::Direction VXManouverCheck::checkDirection(const eng::Transform& mainTransform) {
  return checkDirection(mainTransform.up().y, mainTransform.forward().y, mainTransform.right().y);
}

VXManouverCheck::Direction VXManouverCheck::checkDirection(float upY, float forwardY, float rightY) {
  // The order of the tests decides mixed attitudes: with forwardY 0.5 and rightY 0.6 the result is
  // Up, not Left. Limits are uneven at equality: forwardY of exactly 0.4 is not Up, but exactly
  // -0.4 is Down. A positive rightY means the right wing is high, hence Left.
  if (upY < kUpsideDownUpY) return Direction::UpsideDown;
  if (forwardY > kNoseUpForwardY) return Direction::Up;
  if (forwardY <= kNoseDownForwardY) return Direction::Down;
  if (rightY < -kBankRightY) return Direction::Right;
  if (rightY >= kBankRightY) return Direction::Left;
  return Direction::Forward;
}

void VXManouverCheck::compileManeuver(Direction direction, float dt) {
  for (VXManeuverInterface& maneuver : lstManeuvers) {
    if (maneuver.check(rb.get(), direction, dt)) {
      if (maneuver.IsComplete())
        ShowManouver(maneuver.maneuverType);
      else
        maneuver.nextStep();
    } else if (!maneuver.checkLastStep(direction)) {
      maneuver.ManouverIsDying(direction, dt);
    }
  }
  // Added after the loop, so two maneuvers completed in the same frame are 0 s apart and go
  // through the ranking.
  timerManouverUI += dt;
}

eng::GameObject* VXManouverCheck::ShowManouver(VX_STATICS::ManeuverType maneuver) {
  if (maneuver == VX_STATICS::ManeuverType::None || !VX_STATICS::WRITE_MANOUVER_NAME_IN_SKY) return nullptr;
  eng::GameObject* label = nullptr;
  if (prefabManouverUI) {
    const eng::Vector3 at = rb ? rb->transform().position() : transform().position();
    label = eng::instantiate(*prefabManouverUI, at, eng::Quaternion::identity());
    // The type must be set before the ranking below, which reads it from the labels.
    if (auto* sky = label ? label->getComponent<VXUIManouver>() : nullptr) sky->maneuverType = maneuver;
  }
  // The call may replace both label and maneuver. If RollLeft completes 0.5 s after Loop, its new
  // label is destroyed, and the Loop label and name are used from here on.
  if (timerManouverUI < kPrioritySeconds) label = keepHighestRanked(label, maneuver);
  timerManouverUI = 0;

  const std::string name = displayName(maneuver);
  if (label) {
    if (auto* sky = label->getComponent<VXUIManouver>())
      if (eng::Text* text = sky->manouverName.get()) text->setText(name);
    // The object name is rebuilt from the model's name, so a kept label that passes here again
    // does not grow a longer one.
    const eng::GameObject* model = prefabManouverUI ? prefabManouverUI->asset() : nullptr;
    label->setName((model ? model->name() : std::string()) + " " + name);
  }
  if (auto* hud = eng::findObjectOfType<VXUIGameCanvasInterface>()) hud->setManouverName(name);
  return label;
}

// Labels live kLifeSeconds, so this sees every label named in that time, the new one included.
eng::GameObject* VXManouverCheck::keepHighestRanked(eng::GameObject* newLabel, VX_STATICS::ManeuverType& maneuver) {
  const std::vector<VXUIManouver*> labels = eng::findObjectsOfType<VXUIManouver>(true);
  const VXManeuverInterface* winner = &lstManeuvers.front();
  // There is no early exit: a later match overwrites an earlier one, so the highest catalogue
  // entry that has a label wins.
  for (const VXManeuverInterface& entry : lstManeuvers)
    for (const VXUIManouver* label : labels)
      if (label->maneuverType == entry.maneuverType) winner = &entry;
  maneuver = winner->maneuverType;
  eng::GameObject* kept = nullptr;
  for (VXUIManouver* label : labels) {
    // Several labels of the winning type all stay; the last one found is returned.
    if (label->maneuverType == maneuver)
      kept = &label->gameObject();
    else
      eng::destroy(&label->gameObject());
  }
  // A new label without a sky component takes no part in the ranking and goes with the losers.
  if (newLabel && newLabel != kept && !newLabel->getComponent<VXUIManouver>()) eng::destroy(newLabel);
  return kept;
}

std::string VXManouverCheck::displayName(VX_STATICS::ManeuverType maneuver) {
  return VX_STATICS::SplitOnCaps(eng::text::enumName(maneuver));
}

VXManouverCheck* VXManouverCheck::attachTo(VXAeromodelo& aircraft) {
  eng::GameObject* copy = VX_STATICS::instantiateAtZero(kResourceName);
  if (!copy) return nullptr;
  auto* checker = copy->getComponent<VXManouverCheck>();
  if (!checker) {
    eng::log::error(std::string("[VXManouverCheck|attachTo] The model \"") + kResourceName +
                    "\" carries no maneuver checker.");
    eng::destroy(copy);
    return nullptr;
  }
  checker->aeromodelo = aircraft;
  // An aircraft without a rigid body leaves rb empty, and lateUpdate then does nothing.
  checker->rb = aircraft.getComponent<eng::Rigidbody>();
  copy->transform().setParent(&aircraft.transform(), false);
  copy->transform().setLocalPosition(eng::Vector3::zero());
  copy->transform().setLocalRotation(eng::Quaternion::identity());
  return checker;
}
