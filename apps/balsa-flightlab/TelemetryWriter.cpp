/*
 * Formats telemetry rows as CSV and writes them to a C stream, gathering write failures in one
 * flag. The calls run open, write for each row, then close, and only close reports a failed write.
 * Writing with no file open does nothing, so callers need not test whether telemetry was asked
 * for.
 */
#include "apps/balsa-flightlab/TelemetryWriter.h"

#include <cerrno>
#include <cstring>

#include "engine/core/TextFormat.h"

namespace balsa::flightlab {

namespace {

std::string number(double v, int decimals) { return eng::text::formatF(v, decimals); }

}  // namespace

const char* const TelemetryWriter::kHeader =
    "time,scene,aircraft,x,y,z,vx,vy,vz,speed,altitude,pitch,roll,heading,throttle,alive";

TelemetryWriter::~TelemetryWriter() { close(); }

bool TelemetryWriter::open(const std::string& path, std::string* why) {
  close();
  failed_ = false;
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    if (why) *why = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  if (std::fprintf(file_, "%s\n", kHeader) < 0) failed_ = true;
  return true;
}

// The 16 fields must stay in the order of kHeader.
std::string TelemetryWriter::format(const TelemetryRow& r) {
  std::string line = number(r.time, 3);
  line += ',' + r.scene + ',' + r.aircraft;
  for (float v : {r.position.x, r.position.y, r.position.z, r.velocity.x, r.velocity.y, r.velocity.z})
    line += ',' + number(v, 4);
  for (float v : {r.speed, r.altitude, r.pitch, r.roll, r.heading, r.throttle}) line += ',' + number(v, 3);
  line += r.alive ? ",1" : ",0";
  return line;
}

void TelemetryWriter::write(const TelemetryRow& row) {
  if (!file_) return;
  const std::string line = format(row);
  if (std::fprintf(file_, "%s\n", line.c_str()) < 0) failed_ = true;
}

bool TelemetryWriter::close() {
  if (!file_) return !failed_;
  // Output is buffered, so a full disk may show only when fclose flushes.
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

}  // namespace balsa::flightlab
