#pragma once
// The flight lab writes its telemetry with the writer it shares with the game.

#include "apps/telemetry/TelemetryWriter.h"

namespace balsa::flightlab {

using telemetry::TelemetryRow;
using telemetry::TelemetryWriter;

}  // namespace balsa::flightlab
