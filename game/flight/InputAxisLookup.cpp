/*
 * Accepts an axis name that is registered or that parses as a controller axis, consuming the text
 * from the front.
 */
#include "game/flight/InputAxisLookup.h"

#include <cctype>

#include "engine/input/Input.h"

namespace Ventrix {

namespace {

// Consumes a number of at least 1 at the front of `text`.
bool takeNumber(std::string_view& text) {
  std::size_t digits = 0;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits]))) ++digits;
  // Refuses a missing number and a leading zero: "Joy2Axis10" passes, "Joy01Axis1" and "JoyAxis1"
  // do not.
  if (digits == 0 || text[0] == '0') return false;
  text.remove_prefix(digits);
  return true;
}

bool isControllerAxis(std::string_view name) {
  if (!name.starts_with("Joy")) return false;
  name.remove_prefix(3);
  if (!takeNumber(name) || !name.starts_with("Axis")) return false;
  name.remove_prefix(4);
  return takeNumber(name) && name.empty();
}

}  // namespace

bool inputAxisIsSetUp(std::string_view name) { return eng::Input::axes().contains(name) || isControllerAxis(name); }

}  // namespace Ventrix
