#pragma once
// A value refused where it enters the engine: a NaN mass, a negative drag, an infinite force. The
// value does not take effect (the setter keeps what it had), an error line names what was refused and
// why, and a debug build then stops like a failed assertion, since such a value is a fault of the
// caller that would otherwise travel on into every later step.
//
// Tests that feed bad values on purpose hold an ExpectRefusals while they do: the line is still
// written (and can be asserted on), the stop is left out, in every build.

#include <cmath>
#include <source_location>
#include <string_view>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace eng {

// Logs "<what> refused: <why>" and, in a debug build without an ExpectRefusals alive, aborts.
void refuse(std::string_view what, std::string_view why, std::source_location where = std::source_location::current());

class ExpectRefusals {
 public:
  ExpectRefusals();
  ~ExpectRefusals();
  ExpectRefusals(const ExpectRefusals&) = delete;
  ExpectRefusals& operator=(const ExpectRefusals&) = delete;
};

inline bool isFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool isFinite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace eng
