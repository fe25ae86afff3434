#pragma once
// `balsa --telemetry FILE`: a recorder that lives across scene changes and, after every fixed step in
// which a map scene's session has an aircraft, writes one row of it with the session columns (the
// scene, the placed mission and its running step), so that a run can be judged from outside.

#include <string>

#include "apps/telemetry/TelemetryWriter.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"

class VXAeromodelo;

namespace balsa {

class SessionTelemetry : public eng::Behaviour {
 public:
  telemetry::TelemetryWriter* writer = nullptr;  // open, owned by the caller

  void start() override;

  // The row of `aircraft` at this moment, in `scene`; the mission columns from the scene's layout.
  static telemetry::TelemetryRow rowFor(const VXAeromodelo& aircraft, const std::string& scene);

  std::string typeName() const override { return "SessionTelemetry"; }

 private:
  eng::Routine record();
};

}  // namespace balsa
