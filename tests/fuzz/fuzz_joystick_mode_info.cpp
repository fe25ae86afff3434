// The text "JOYSTICK_MODE_INFO" (country=mode lines): the first line of the input is the country
// asked for, the rest the text. Any text gives a stick mode of 1 to 4.

#include <string_view>

#include "game/shell/JoystickModeInfo.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = balsa::fuzz::bytesOf(data, size);
  const std::size_t newline = input.find('\n');
  const std::string_view country = input.substr(0, newline);
  const std::string_view text = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  const int mode = joystickModeFromInfo(text, country);
  balsa::fuzz::check(mode >= 1 && mode <= 4, "the mode is 1 to 4");
  return 0;
}
