/*
 * Set-up collects the airfield points in order, puts the camera at an offset from the current one
 * and silences the aircraft. Each frame moves the camera by the present pattern, aims it and
 * advances timerCamera, which triggers the fade in and then the change of point. Point and pattern
 * advance together but wrap separately, so with three points the first is orbited in round one and
 * retreated from in round two.
 */
#include "game/session/VXCameraOverview.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/VX_STATICS.h"

// A null result, for a bad index or a lost point, leaves `target` unset, and the base then stops
// calling UpdateCustom.
eng::Transform* VXCameraOverview::pointAt(int index) const {
  if (index < 0 || index >= static_cast<int>(lstTargets.size())) return nullptr;
  VXCameraOverviewTarget* point = lstTargets[static_cast<std::size_t>(index)].get();
  return point ? &point->transform() : nullptr;
}

void VXCameraOverview::initCameraCustom() {
  std::vector<VXCameraOverviewTarget*> points = eng::findObjectsOfType<VXCameraOverviewTarget>();
  // Points that share an index keep the order in which they were found.
  std::stable_sort(points.begin(), points.end(), [](const VXCameraOverviewTarget* a, const VXCameraOverviewTarget* b) {
    return a->index < b->index;
  });
  lstTargets.assign(points.begin(), points.end());
  target = pointAt(indexTarget);
  timerCamera = 0;
  if (eng::Transform* t = target.get()) transform().setPosition(t->position() + kStartOffset);
  movement = 0;
  VXAeromodeloInterface* aircraft = anyAircraft();
  aircraft_ = aircraft;
  if (aircraft) setObjectActive(aircraft->sounds, false);
  setDoppler(aircraft, 0);
}

void VXCameraOverview::closeCameraCustom() {
  // Falls back to a fresh search when set-up found no aircraft, so one that appeared since is
  // covered too.
  VXAeromodeloInterface* aircraft = aircraft_ ? aircraft_.get() : anyAircraft();
  if (aircraft) setObjectActive(aircraft->sounds, true);
}

void VXCameraOverview::move(const eng::Vector3& point, float dt) {
  // One number serves as degrees or as world units, depending on the pattern: speed 20 over 0.02 s
  // gives 0.4 of either.
  const float step = speed * dt;
  eng::Transform& self = transform();
  switch (movement) {
    case 0:
      self.rotateAround(point, eng::Vector3::up(), step);
      break;
    case 1:
      // Stops at the point instead of overshooting; a full stay covers at most about 20 * 8 = 160
      // units.
      self.setPosition(eng::Vector3::moveTowards(self.position(), point, step));
      break;
    case 2:
      self.rotateAround(point, eng::Vector3::up(), -step);
      break;
    default:
      self.setPosition(self.position() + (self.position() - point).normalized() * step);
      break;
  }
}

void VXCameraOverview::nextPoint() {
  timerCamera = 0;
  const int count = static_cast<int>(lstTargets.size());
  indexTarget = indexTarget + 1 >= count ? 0 : indexTarget + 1;
  target = pointAt(indexTarget);
  movement = (movement + 1) % kMovements;
  transform().setLocalEulerAngles(eng::Vector3::zero());
  VX_STATICS::instantiateAtZero("Canvas_FADE_OUT");
  instantiateFadeIn = true;
}

void VXCameraOverview::UpdateCustom() {
  const float dt = eng::Time::deltaTime();
  const eng::Vector3 point = target->position();
  move(point, dt);
  transform().lookAt(point, eng::Vector3::up());
  timerCamera += dt;
  // The flag limits the fade in to one per stay, since the timer stays above 7 for many frames;
  // nextPoint arms it again.
  if (timerCamera > kFadeInSeconds && instantiateFadeIn) {
    instantiateFadeIn = false;
    VX_STATICS::instantiateAtZero("Canvas_FADE_IN");
  }
  if (timerCamera > kStaySeconds) nextPoint();
}
