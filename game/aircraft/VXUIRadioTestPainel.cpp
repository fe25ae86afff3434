/*
 * Shows the calibrated sticks live and leads on from the test page. Enabling the page attaches a
 * reader to its own object and loads the mapping; each update then takes a reading and moves the
 * circles, and the buttons hand control back to the wizard.
 */
#include "game/aircraft/VXUIRadioTestPainel.h"

#include "engine/core/Vector3.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/aircraft/VXUIRadioCalibration.h"
#include "game/aircraft/VXUIRadioInput.h"

namespace {

// Each circle keeps its own depth.
void follow(eng::RectTransform* circle, eng::Vector2 stick) {
  // An unassigned circle is skipped, so the other one still moves. A stick at x 0.5 puts its
  // circle at 40 units.
  if (!circle) return;
  const eng::Vector3 at = circle->anchoredPosition3D();
  circle->setAnchoredPosition3D(
      {stick.x * VXUIRadioTestPainel::kCircleTravel, stick.y * VXUIRadioTestPainel::kCircleTravel, at.z});
}

}  // namespace

void VXUIRadioTestPainel::onEnable() {
  if (eng::Text* label = textJoystickName.get()) {
    label->setSupportRichText(false);
    const VXUIRadioCalibration* wizard = radioCalibration.get();
    label->setText(wizard ? wizard->selectedJoystickName()
                          : eng::settings().getString(VXUIRadioInput::JOYSTICK_SELECTED_NAME, ""));
  }
  // Attaching reloads the stored mapping on every enable, so returning here after recalibrating an
  // axis shows the new values.
  radioInput = &VXUIRadioInput::attachTo(gameObject());
}

void VXUIRadioTestPainel::update() {
  VXUIRadioInput* reader = radioInput.get();
  if (!reader) return;
  // The reading must come first, since the circles use the outputs it leaves in the reader.
  reader->readInputs();
  follow(circleLeft.get(), reader->leftAxis);
  follow(circleRight.get(), reader->rightAxis);
}

void VXUIRadioTestPainel::onDoneClick() {
  if (VXUIRadioCalibration* wizard = radioCalibration.get()) wizard->onFinish();
}

void VXUIRadioTestPainel::onBackClick() {
  if (VXUIRadioCalibration* wizard = radioCalibration.get())
    wizard->setStage(VXUIRadioCalibration::CALIBRATION_STAGE::CALIBRATION_RIGHT_X);
}

void VXUIRadioTestPainel::onStartOverClick() {
  if (VXUIRadioCalibration* wizard = radioCalibration.get())
    wizard->setStage(VXUIRadioCalibration::CALIBRATION_STAGE::SELECT_JOYSTICK);
}
