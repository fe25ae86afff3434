/*
 * Samples the session's aircraft once per fixed step and hands each sample to the writer as a row.
 * A coroutine begun in start() does the waiting and the lookups, while rowFor gathers the values
 * from the aircraft, the shared readouts and the mission objects of the scene.
 */
#include "apps/balsa/SessionTelemetry.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/session/VXGameManager.h"
#include "game/session/VXMissionController.h"
#include "game/session/VXMissionInfo.h"

namespace balsa {

void SessionTelemetry::start() { startCoroutine(record()); }

eng::Routine SessionTelemetry::record() {
  for (;;) {
    // The wait comes first in the loop, so the early continue below still yields and cannot spin.
    co_await eng::fixedStep();
    // main sets the writer only after adding the component, hence the test.
    if (!writer) continue;
    // Looked up afresh on each step, so no pointer is kept across a scene change.
    const VXGameManager* session = eng::findObjectOfType<VXGameManager>();
    const VXAeromodelo* aircraft = session ? session->aeromodelo.get() : nullptr;
    if (aircraft) writer->write(rowFor(*aircraft, eng::scenes().activeScene().name()));
  }
}

telemetry::TelemetryRow SessionTelemetry::rowFor(const VXAeromodelo& aircraft, const std::string& scene) {
  constexpr float kRad2Deg = eng::math::kRad2Deg;
  telemetry::TelemetryRow r;
  r.time = eng::Time::time();
  r.scene = scene;
  r.aircraft = aircraft.gameObject().name();
  const eng::Transform& t = aircraft.transform();
  r.position = t.position();
  if (const auto* body = aircraft.getComponent<eng::Rigidbody>()) r.velocity = body->velocity();
  // Speed and altitude come from static readouts, not from the aircraft passed in.
  r.speed = VXAeromodeloInterface::SPEED;
  r.altitude = VXAeromodeloInterface::ALTITUDE;
  const eng::Vector3 forward = t.forward(), right = t.right(), up = t.up();
  // Rounding can push forward.y slightly past 1, where asin would give NaN. A value of 0.5 gives
  // 30 degrees.
  r.pitch = std::asin(eng::math::clamp(forward.y, -1.0f, 1.0f)) * kRad2Deg;
  // A lowered right wing has a negative right.y, and the minus sign makes that a positive roll.
  r.roll = std::atan2(-right.y, up.y) * kRad2Deg;
  // atan2 yields -180 to 180; facing -X gives -90, which wraps to 270.
  r.heading = eng::math::repeat(std::atan2(forward.x, forward.z) * kRad2Deg, 360);
  if (aircraft.airplaneInputAxes) r.throttle = aircraft.airplaneInputAxes->StickyThrottle();
  r.alive = aircraft.isAlive;
  if (const auto* info = eng::findObjectOfType<VXMissionInfo>(true); info && info->missionPrefab != MISSION::NONE)
    r.mission = eng::text::enumName(info->missionPrefab);
  if (const auto* runner = eng::findObjectOfType<VXMissionController>(true); runner && runner->step)
    r.step = runner->step->gameObject().name();
  return r;
}

}  // namespace balsa
