#pragma once
// Telemetry of a flight as CSV, one row per fixed step after a header line, written by the flight lab
// and by the game (`balsa --telemetry FILE`). Columns: time (s of game time), scene, aircraft (its
// key), x, y, z (world units), vx, vy, vz (world units per second), speed (the aerodynamics'
// readout), altitude (metres), pitch (degrees, nose above the horizon), roll (degrees, right wing
// down), heading (degrees clockwise from +Z, 0..360), throttle (the engines' throttle, 0..1), alive (1
// or 0). The game's rows add mission (the placed layout's MISSION member name) and step (the mission
// step running, by its name); either is empty when there is none. Numbers use '.' whatever the locale;
// names are written as they are (scene, aircraft, mission and step names hold no commas).

#include <cstdio>
#include <string>

#include "engine/core/Vector3.h"

namespace balsa::telemetry {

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
  std::string mission;  // session columns only
  std::string step;
};

class TelemetryWriter {
 public:
  enum class Columns { Flight, Session };
  static const char* const kHeader;         // the flight's columns
  static const char* const kSessionHeader;  // ... and the mission's

  TelemetryWriter() = default;
  ~TelemetryWriter();
  TelemetryWriter(const TelemetryWriter&) = delete;
  TelemetryWriter& operator=(const TelemetryWriter&) = delete;

  // Creates (or truncates) the file and writes the header; false with the reason in `why`.
  bool open(const std::string& path, std::string* why, Columns columns = Columns::Flight);
  bool isOpen() const { return file_ != nullptr; }
  void write(const TelemetryRow& row);
  // Flushes and closes; false when anything could not be written.
  bool close();

  static std::string format(const TelemetryRow& row, Columns columns = Columns::Flight);

 private:
  std::FILE* file_ = nullptr;
  Columns columns_ = Columns::Flight;
  bool failed_ = false;
};

}  // namespace balsa::telemetry
