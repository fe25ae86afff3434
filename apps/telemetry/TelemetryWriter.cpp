/*
 * Writes telemetry rows to a CSV file through C stdio. A write error does not stop the run: it is
 * remembered in failed_ and reported by close(), so a caller that needs a complete file has to
 * check that result.
 */
#include "apps/telemetry/TelemetryWriter.h"

#include <cerrno>
#include <cstring>

#include "engine/core/TextFormat.h"

namespace balsa::telemetry {

namespace {

std::string number(double v, int decimals) { return eng::text::formatF(v, decimals); }

}  // namespace

// The column order here must match the order in which format() appends the values.
const char* const TelemetryWriter::kHeader =
    "time,scene,aircraft,x,y,z,vx,vy,vz,speed,altitude,pitch,roll,heading,throttle,alive";
const char* const TelemetryWriter::kSessionHeader =
    "time,scene,aircraft,x,y,z,vx,vy,vz,speed,altitude,pitch,roll,heading,throttle,alive,mission,step";

// The result is lost here; call close() beforehand to learn of a failure.
TelemetryWriter::~TelemetryWriter() { close(); }

bool TelemetryWriter::open(const std::string& path, std::string* why, Columns columns) {
  // Reopening finishes the previous file first and drops its result.
  close();
  failed_ = false;
  columns_ = columns;
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    if (why) *why = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  // A failed header still counts as opened and shows up in close().
  if (std::fprintf(file_, "%s\n", columns == Columns::Session ? kSessionHeader : kHeader) < 0) failed_ = true;
  return true;
}

std::string TelemetryWriter::format(const TelemetryRow& r, Columns columns) {
  std::string line = number(r.time, 3);
  line += ',' + r.scene + ',' + r.aircraft;
  for (float v : {r.position.x, r.position.y, r.position.z, r.velocity.x, r.velocity.y, r.velocity.z})
    line += ',' + number(v, 4);
  for (float v : {r.speed, r.altitude, r.pitch, r.roll, r.heading, r.throttle}) line += ',' + number(v, 3);
  line += r.alive ? ",1" : ",0";
  if (columns == Columns::Session) line += ',' + r.mission + ',' + r.step;
  return line;
}

void TelemetryWriter::write(const TelemetryRow& row) {
  if (!file_) return;
  const std::string line = format(row, columns_);
  if (std::fprintf(file_, "%s\n", line.c_str()) < 0) failed_ = true;
}

bool TelemetryWriter::close() {
  if (!file_) return !failed_;
  // Buffered rows may reach the disk only now, so a full disk can first show here.
  if (std::fclose(file_) != 0) failed_ = true;
  // Cleared even after a failed fclose, since the stream may not be used again; a second close()
  // just repeats the result.
  file_ = nullptr;
  return !failed_;
}

}  // namespace balsa::telemetry
