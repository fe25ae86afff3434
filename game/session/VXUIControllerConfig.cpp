/*
 * Ties the controller settings panel to the stored preferences and the shared VX_STATICS values.
 * initControllerConfig loads the four exponential amounts and the stick mode once, then hands them
 * to exponentialChange and selectMode, which also save and publish them, so a value reaches the
 * settings and the statics by one path.
 */
#include "game/session/VXUIControllerConfig.h"

#include <array>
#include <string_view>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/session/UILineCurve.h"
#include "game/session/VXUIMobileRadioInputManager.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/VX_STATICS.h"

namespace {

struct StickLabels {
  std::array<std::string_view, 4> left;
  std::array<std::string_view, 4> right;
};

// Per mode 1..4: up, down, left, right of each stick.
constexpr std::array<StickLabels, 4> kModeLabels{{
    {{"Pitch Forward", "Pitch Backward", "Yaw Left", "Yaw Right"},
     {"Throttle Up", "Throttle Down", "Roll Left", "Roll Right"}},
    {{"Throttle Up", "Throttle Down", "Yaw Left", "Yaw Right"},
     {"Pitch Forward", "Pitch Backward", "Roll Left", "Roll Right"}},
    {{"Pitch Forward", "Pitch Backward", "Roll Left", "Roll Right"},
     {"Throttle Up", "Throttle Down", "Yaw Left", "Yaw Right"}},
    {{"Throttle Up", "Throttle Down", "Roll Left", "Roll Right"},
     {"Pitch Forward", "Pitch Backward", "Yaw Left", "Yaw Right"}},
}};

// Turns an index out of range and an empty reference alike into nullptr, so callers need a single
// null test and a panel with fewer widgets still works.
template <class T>
T* at(const std::vector<eng::Ref<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].get();
}

// Sets the text only when it differs, so choosing the same mode again leaves the labels untouched.
void write(const eng::Ref<eng::Text>& label, std::string_view text) {
  eng::Text* t = label.get();
  if (t && t->text() != text) t->setText(std::string(text));
}

// Returns an address so that exponentialChange can write through it; an index outside the four
// axes gives null.
float* staticOf(int index) {
  switch (index) {
    case VXUIControllerConfig::kThrottle: return &VX_STATICS::exponentialThrottle;
    case VXUIControllerConfig::kPitch: return &VX_STATICS::exponentialPitch;
    case VXUIControllerConfig::kRoll: return &VX_STATICS::exponentialRoll;
    case VXUIControllerConfig::kYaw: return &VX_STATICS::exponentialYaw;
    default: return nullptr;
  }
}

}  // namespace

void VXUIControllerConfig::initControllerConfig() {
  if (started) return;
  eng::Settings& prefs = eng::settings();
  // The pitch, roll and yaw defaults are the statics' present values, so a panel initialised later
  // in the same run starts from what an earlier one set.
  const std::array<float, 4> amounts{
      prefs.getFiniteFloat(StoredKeys::expo(kThrottle), VX_STATICS::exponentialThrottleDefault),
      prefs.getFiniteFloat(StoredKeys::expo(kPitch), VX_STATICS::exponentialPitch),
      prefs.getFiniteFloat(StoredKeys::expo(kRoll), VX_STATICS::exponentialRoll),
      prefs.getFiniteFloat(StoredKeys::expo(kYaw), VX_STATICS::exponentialYaw),
  };
  // i indexes amounts, the sliders and the stored keys alike, so the order in amounts must match
  // the values of kThrottle, kPitch, kRoll and kYaw.
  for (int i = 0; i < 4; ++i) {
    if (eng::Slider* slider = at(lstExposSliders, i)) slider->setValue(amounts[static_cast<std::size_t>(i)]);
    exponentialChange(i);
  }
  VX_STATICS::JOYSTICK_MODE_SELECTED = VX_STATICS::storedJoystickMode();
  selectMode(static_cast<int>(VX_STATICS::JOYSTICK_MODE_SELECTED));
  started = true;
}

// Reads the amount back from the slider, which must therefore be set before the call. Without a
// slider the curve, the setting and the static all keep their values.
void VXUIControllerConfig::exponentialChange(int index) {
  const eng::Slider* slider = at(lstExposSliders, index);
  if (!slider) return;
  const float v = slider->value();
  if (UILineCurve* curve = at(lstExpos, index)) curve->midY = v;
  eng::settings().setFloat(StoredKeys::expo(index), v);
  if (float* target = staticOf(index)) *target = v;
}

void VXUIControllerConfig::selectMode(int mode) {
  eng::settings().setInt(StoredKeys::kJoystickMode, mode);
  // Set before the sticks are told to update, so the new mode is already in place when they do.
  VX_STATICS::JOYSTICK_MODE_SELECTED = static_cast<JOYSTICK_MODE>(mode);
  if (auto* sticks = eng::findObjectOfType<VXUIMobileRadioInputManager>()) sticks->UpdateJoystickMode();
  // A mode outside 1..4 leaves labels and markers as they are, but is still stored and named in
  // the title.
  if (mode >= 1 && mode <= 4) {
    // Mode 2 reads entry 1: the left stick's first label becomes "Throttle Up" and, of the
    // markers, only lstSelected[1] is active.
    const StickLabels& labels = kModeLabels[static_cast<std::size_t>(mode - 1)];
    for (std::size_t i = 0; i < 4; ++i) {
      write(labelsLeft[i], labels.left[i]);
      write(labelsRight[i], labels.right[i]);
    }
    for (int i = 0; i < static_cast<int>(lstSelected.size()); ++i)
      if (eng::GameObject* marker = at(lstSelected, i)) marker->setActive(i == mode - 1);
  }
  write(tittleExponential, "Exponential Curve (Mode " + std::to_string(mode) + ")");
}
