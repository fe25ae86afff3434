/*
 * Converts between key codes, their names and mouse button numbers. The name table is expanded
 * from the same list as the enum, so an enum value doubles as its index in the table.
 */
#include "engine/input/KeyCode.h"

#include <array>

#include "engine/core/TextFormat.h"

namespace eng {

namespace {

constexpr std::array<std::string_view, kKeyCodeCount> kNames{
#define ENG_KEY_CODE_NAME(name) std::string_view(#name),
    ENG_KEY_CODE_LIST(ENG_KEY_CODE_NAME)
#undef ENG_KEY_CODE_NAME
};

}  // namespace

std::string_view keyCodeName(KeyCode key) {
  const int i = static_cast<int>(key);
  if (i < 0 || i >= kKeyCodeCount) return kNames[0];
  return kNames[static_cast<std::size_t>(i)];
}

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
  // The name "none" matches index 0 and yields KeyCode::None rather than nullopt, so a caller that
  // needs a real key has to check for both.
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (text::equalsIgnoreCase(kNames[i], name)) return static_cast<KeyCode>(i);
  return std::nullopt;
}

KeyCode mouseButtonKey(int button) {
  if (button < 0 || button >= kMouseButtonCount) return KeyCode::None;
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

int mouseButtonOf(KeyCode key) {
  const int offset = static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0);
  return offset >= 0 && offset < kMouseButtonCount ? offset : -1;
}

}  // namespace eng
