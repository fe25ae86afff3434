#pragma once
// A button of the wizard's controller list, labelled with one controller's name. The name is shown as
// plain text (a controller may call itself anything, tags included) and handed to the wizard as the
// system reported it.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Text;
}

class VXUIRadioCalibration;

class VXUIRadioSelectButton : public eng::Behaviour {
 public:
  eng::Ref<VXUIRadioCalibration> radioCalibration;
  eng::Ref<eng::Text> textName;

  // The controller this button stands for; the label shows it literally.
  void setRadioName(std::string name);
  // The controller name, or the label's text when none was set.
  std::string radioName() const;

  void onSelectClick();

  std::string typeName() const override { return "VXUIRadioSelectButton"; }

 private:
  std::string radioName_;
  bool hasRadioName_ = false;
};
