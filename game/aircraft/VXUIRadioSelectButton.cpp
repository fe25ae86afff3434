/*
 * Labels a button with a controller name and passes that name to the wizard on a click. The name
 * is kept apart from the label, and a flag records that it was set, so even an empty name takes
 * precedence over the label's text.
 */
#include "game/aircraft/VXUIRadioSelectButton.h"

#include <utility>

#include "engine/ui/Text.h"
#include "game/aircraft/VXUIRadioCalibration.h"

void VXUIRadioSelectButton::setRadioName(std::string name) {
  radioName_ = std::move(name);
  hasRadioName_ = true;
  if (eng::Text* label = textName.get()) {
    label->setSupportRichText(false);
    label->setText(radioName_);
  }
}

std::string VXUIRadioSelectButton::radioName() const {
  if (hasRadioName_) return radioName_;
  const eng::Text* label = textName.get();
  return label ? label->text() : std::string();
}

void VXUIRadioSelectButton::onSelectClick() {
  if (VXUIRadioCalibration* wizard = radioCalibration.get()) wizard->onJoystickSelection(radioName());
}
