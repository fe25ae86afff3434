/*
 * Scans the text against one country code, reading on after a match so that a later line can
 * override it.
 */
#include "game/shell/JoystickModeInfo.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/TextFormat.h"

int joystickModeFromInfo(std::string_view infoText, std::string_view countryCode) {
  const std::string country = eng::text::toUpperInvariant(countryCode);
  int result = 2;
  for (const std::string& raw : eng::text::split(infoText, '\n')) {
    const std::string line = eng::text::trim(raw);
    if (line.empty() || line.find('=') == std::string::npos) continue;
    const std::vector<std::string> parts = eng::text::split(line, '=');
    if (parts.size() != 2) continue;
    if (eng::text::toUpperInvariant(eng::text::trim(parts[0])) != country) continue;
    const std::optional<int> mode = eng::text::parseInt(eng::text::trim(parts[1]));
    if (!mode) continue;
    // An out-of-range number still overrides: after GB=1, GB=7 gives 2, whereas GB=x is skipped
    // and leaves 1.
    result = (*mode >= 1 && *mode <= 4) ? *mode : 2;
  }
  return result;
}
