#pragma once
// Telemetry of a flight as CSV, one row per fixed step after a header line. Columns: time (s of game
// time), scene, aircraft (its key), x, y, z (world units), vx, vy, vz (world units per second), speed
// (the aerodynamics' readout), altitude (metres), pitch (degrees, nose above the horizon), roll
// (degrees, right wing down), heading (degrees clockwise from +Z, 0..360), throttle (the engines'
// throttle, 0..1), alive (1 or 0). Numbers use '.' whatever the locale.

#include <cstdio>
#include <string>

#include "engine/core/Vector3.h"

namespace balsa::flightlab {

struct TelemetryRow {
  double time = 0;
  std::string scene;
  std::string aircraft;
  eng::Vector3 position;
  eng::Vector3 velocity;
  float speed = 0;
  float altitude = 0;
  float pitch = 0;
  float roll = 0;
  float heading = 0;
  float throttle = 0;
  bool alive = true;
};

class TelemetryWriter {
 public:
  static const char* const kHeader;

  TelemetryWriter() = default;
  ~TelemetryWriter();
  TelemetryWriter(const TelemetryWriter&) = delete;
  TelemetryWriter& operator=(const TelemetryWriter&) = delete;

  // Creates (or truncates) the file and writes the header; false with the reason in `why`.
  bool open(const std::string& path, std::string* why);
  void write(const TelemetryRow& row);
  // Flushes and closes; false when anything could not be written.
  bool close();

  static std::string format(const TelemetryRow& row);

 private:
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

}  // namespace balsa::flightlab
