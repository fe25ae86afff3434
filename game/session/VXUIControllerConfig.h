#pragma once
// The settings panel of the transmitter mode (which stick carries throttle, pitch, roll and yaw) and
// of the four exponential amounts, each previewed by a curve. Choices are stored (without an explicit
// save), copied into the statics the input module reads every frame, and pushed to the on-screen
// sticks. The flight HUD and the menu's mode button each hold an instance; each loads the stored
// values on its first initialisation and keeps its own state after that.
//
// Stored keys: "Expo0" .. "Expo3" (float; throttle, pitch, roll, yaw) and "JOYSTICK_MODE" (int 1..4).

#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class GameObject;
class Slider;
class Text;
}  // namespace eng

class UILineCurve;

class VXUIControllerConfig : public eng::Behaviour {
 public:
  // Indices of the curves and sliders.
  static constexpr int kThrottle = 0;
  static constexpr int kPitch = 1;
  static constexpr int kRoll = 2;
  static constexpr int kYaw = 3;
  static constexpr int kDefaultMode = 2;

  // Preview curves and sliders, by the indices above.
  std::vector<eng::Ref<UILineCurve>> lstExpos;
  std::vector<eng::Ref<eng::Slider>> lstExposSliders;
  // One marker per mode, index 0 for mode 1.
  std::vector<eng::Ref<eng::GameObject>> lstSelected;
  // Direction labels of each stick: 0 and 1 vertical (up, down), 2 and 3 horizontal (left, right).
  std::array<eng::Ref<eng::Text>, 4> labelsLeft;
  std::array<eng::Ref<eng::Text>, 4> labelsRight;
  eng::Ref<eng::Text> tittleExponential;
  bool started = false;


  // Loads the stored values into the panel and the statics; only the first call acts.
  void initControllerConfig();
  // Slider `index` changed: its curve, its stored key and (for 0..3) its static follow.
  void exponentialChange(int index);
  // Stores and selects a mode; outside 1..4 the labels, markers and the sticks' spring-back stay.
  // The buttons pass 1..4 and the initialisation the checked stored mode.
  void selectMode(int mode);

  std::string typeName() const override { return "VXUIControllerConfig"; }
};
