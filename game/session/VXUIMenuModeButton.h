#pragma once
// The menu's transmitter-mode button: shows "MODE " and the chosen mode, opens the controller panel
// and refreshes its label when the panel closes.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Text;
}

class VXUIControllerConfig;

class VXUIMenuModeButton : public eng::Behaviour {
 public:
  eng::Ref<VXUIControllerConfig> painelModes;
  eng::Ref<eng::Text> labelMode;

  // The first-run setup, the stored mode into the statics, then updateGraphics.
  void start() override;
  // Initialises the panel (first time only) and writes the label.
  void updateGraphics();
  void onButtonModeClick();
  void onClosePainelModeButtonClick();

  std::string typeName() const override { return "VXUIMenuModeButton"; }
};
