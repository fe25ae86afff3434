#pragma once
// The line format of the resource text "JOYSTICK_MODE_INFO": one "<country code>=<stick mode>" per
// line, such as GB=1. Kept apart from VX_STATICS so the text can be read (and fuzzed) without an
// engine.

#include <string_view>

// The stick mode the text gives `countryCode` (upper-cased; each line's code is trimmed and
// upper-cased): the last line naming the country decides, 1..4 as written and 2 for any other number;
// 2 when no line names it. Lines that are blank, lack "=", hold more than one "=" or no whole number
// after it are skipped.
int joystickModeFromInfo(std::string_view infoText, std::string_view countryCode);
