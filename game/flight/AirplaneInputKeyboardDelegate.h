#pragma once
// The keyboard variant of the setter-driven input module; it adds nothing of its own.

#include "game/flight/AirplaneInputDelegate.h"

namespace Ventrix {

class AirplaneInputKeyboardDelegate : public AirplaneInputDelegate {};

}  // namespace Ventrix
