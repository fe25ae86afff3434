/*
 * Checks the radio calibration wizard from opening to closing: the list of controllers, the moves
 * between stages, what gets stored and when, and the pause of the game. Each test opens a fresh
 * instance of the model and then acts through the same handlers that the buttons use, or jumps
 * with setStage. A chosen controller is held in the wizard until a page is confirmed, so leaving
 * early must not touch the store. Finishing stores the choice, has the aircraft's reader load the
 * new mapping and closes the wizard.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "game/aircraft/VXUIRadioCalibration.h"
#include "tests/game/aircraft/VXUIRadioCalibrationFixture.h"

namespace {

using balsa::test::RadioFixture;
using Stage = VXUIRadioCalibration::CALIBRATION_STAGE;

class WizardTest : public RadioFixture {
 protected:
  VXUIRadioCalibration& open() {
    eng::GameObject* canvas = engine.instantiate(model);
    // Taken from the instance, not the model, because the tests must look at the pages and buttons
    // of the wizard that is open.
    wizard = canvas->getComponent<VXUIRadioCalibration>();
    return *wizard;
  }
  VXUIRadioCalibrationSide& side(Stage stage) const {
    switch (stage) {
      case Stage::CALIBRATION_LEFT_Y:
        return *wizard->painelCalibrationLeft_Y;
      case Stage::CALIBRATION_LEFT_X:
        return *wizard->painelCalibrationLeft_X;
      case Stage::CALIBRATION_RIGHT_Y:
        return *wizard->painelCalibrationRight_Y;
      // Also catches the select and test stages, which have no axis page; page() handles those two
      // before it calls side().
      default:
        return *wizard->painelCalibrationRight_X;
    }
  }
  eng::GameObject* page(Stage stage) const {
    if (stage == Stage::SELECT_JOYSTICK) return wizard->painelSelectJoystick.get();
    if (stage == Stage::CALIBRATION_TEST) return wizard->painelTests.get();
    return &side(stage).gameObject();
  }
  std::vector<VXUIRadioSelectButton*> nameButtons() const {
    std::vector<VXUIRadioSelectButton*> out;
    eng::RectTransform& content = *wizard->contentRadioNames;
    for (std::size_t i = 0; i < content.childCount(); ++i)
      out.push_back(content.child(i).gameObject().getComponent<VXUIRadioSelectButton>());
    return out;
  }
  // Moves axis `m` of controller `joystick` through its travel and confirms the page shown.
  void calibrate(int joystick, int m) {
    // One reading on each side of centre, both well past the 0.2 threshold, which is what Done
    // requires.
    axis(joystick, m, 0.9f);
    axis(joystick, m, -0.8f);
    // Back to centre, so that this axis is at rest when the next page starts looking for movement.
    axis(joystick, m, 0);
    // Looked up before Done, since confirming moves the wizard on to its next stage.
    VXUIRadioCalibrationSide& shown = side(wizard->stage);
    // A failed assertion here leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(shown.detectionComplete());
    shown.onDoneClick();
  }
  // Every stored value as text.
  std::map<std::string, std::string> snapshot() {
    // Each key is read as a whole number, a float and a string, with a fallback for each, so the
    // comparison needs no list of which key holds which type.
    std::map<std::string, std::string> out;
    for (const std::string& key : store().keys())
      out[key] = std::to_string(store().getInt(key, -12345)) + "|" +
                 eng::text::formatFloat(store().getFloat(key, -12345)) + "|" + store().getString(key, "-");
    return out;
  }

  eng::Prefab model{"RADIO_CALIBRATION_CANVAS", &balsa::test::buildWizard};
  VXUIRadioCalibration* wizard = nullptr;
};

TEST_F(WizardTest, OpeningPausesAndListsTheControllersAsPlainText) {
  connect("Taranis");
  connect("<b>Tx</b>");
  open();
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_EQ(wizard->stage, Stage::SELECT_JOYSTICK);
  EXPECT_TRUE(page(Stage::SELECT_JOYSTICK)->activeSelf());
  for (Stage s : {Stage::CALIBRATION_LEFT_Y, Stage::CALIBRATION_RIGHT_X, Stage::CALIBRATION_TEST})
    EXPECT_FALSE(page(s)->activeSelf());
  const auto buttons = nameButtons();
  ASSERT_EQ(buttons.size(), 2u);
  // The list's height follows its number of entries: 180 for two controllers and 0 for none.
  EXPECT_EQ(wizard->contentRadioNames->sizeDelta(), eng::Vector2(0, 180));
  EXPECT_EQ(buttons[1]->radioName(), "<b>Tx</b>");
  // The tags in the controller's name must show as typed instead of turning the label bold.
  EXPECT_EQ(buttons[1]->textName->visibleText(), "<b>Tx</b>");
  EXPECT_EQ(buttons[1]->radioCalibration.get(), wizard);
}

TEST_F(WizardTest, WithNoControllerTheListIsEmpty) {
  open();
  EXPECT_TRUE(nameButtons().empty());
  EXPECT_EQ(wizard->contentRadioNames->sizeDelta(), eng::Vector2(0, 0));
}

TEST_F(WizardTest, StartOverListsTheControllersAgain) {
  connect("Gamepad");
  connect("Taranis");
  open();
  // Unplugged while the wizard is open, so starting over has to rebuild the list from the
  // controllers connected now.
  disconnect("Gamepad");
  wizard->onStartOver();
  // Checked before a frame runs: the old buttons must have left the list already, or they would be
  // counted beside the new one.
  ASSERT_EQ(nameButtons().size(), 1u);
  EXPECT_EQ(nameButtons()[0]->radioName(), "Taranis");
  frame();
  // After the frame no old button may survive elsewhere in the scene either.
  EXPECT_EQ(engine.findObjectsOfType<VXUIRadioSelectButton>(true).size(), 1u);
}

// One step of the wizard: the stage it starts in, the button pressed and the stage it must reach.
struct Transition {
  const char* name;
  Stage from;
  enum class Event { Done, Back, StartOver } event;
  Stage to;
};

void PrintTo(const Transition& t, std::ostream* out) { *out << t.name; }

class TransitionTest : public WizardTest, public ::testing::WithParamInterface<Transition> {};

TEST_P(TransitionTest, ShowsOnlyThePageOfTheNextStage) {
  const Transition& t = GetParam();
  open();
  // Jumps straight to the stage, so a case does not depend on the pages before it.
  wizard->setStage(t.from);
  VXUIRadioTestPainel* test = wizard->painelTests->getComponent<VXUIRadioTestPainel>();
  const bool onTest = t.from == Stage::CALIBRATION_TEST;
  switch (t.event) {
    case Transition::Event::Done:
      // Tells the wizard directly instead of going through the page's onDoneClick, which does
      // nothing until an axis has been detected.
      wizard->onCalibrationDone(side(t.from));
      break;
    // The test page has a Back handler of its own, while the four axis pages share theirs.
    case Transition::Event::Back:
      if (onTest)
        test->onBackClick();
      else
        side(t.from).onBackClick();
      break;
    case Transition::Event::StartOver:
      test->onStartOverClick();
      break;
  }
  EXPECT_EQ(wizard->stage, t.to);
  // All six pages are compared, so one that stays visible beside the new page fails the case.
  for (Stage s : {Stage::SELECT_JOYSTICK, Stage::CALIBRATION_LEFT_Y, Stage::CALIBRATION_LEFT_X,
                  Stage::CALIBRATION_RIGHT_Y, Stage::CALIBRATION_RIGHT_X, Stage::CALIBRATION_TEST})
    EXPECT_EQ(page(s)->activeSelf(), s == t.to) << eng::text::formatD(static_cast<int>(s), 1);
}

using E = Transition::Event;
// The order is left Y, left X, right Y, right X, then the test page. Back follows the same chain
// the other way, from left Y to the controller list. Done on the test page is not a step between
// stages, since it closes the wizard.
INSTANTIATE_TEST_SUITE_P(
    Stages, TransitionTest,
    ::testing::Values(Transition{"LeftYDone", Stage::CALIBRATION_LEFT_Y, E::Done, Stage::CALIBRATION_LEFT_X},
                      Transition{"LeftYBack", Stage::CALIBRATION_LEFT_Y, E::Back, Stage::SELECT_JOYSTICK},
                      Transition{"LeftXDone", Stage::CALIBRATION_LEFT_X, E::Done, Stage::CALIBRATION_RIGHT_Y},
                      Transition{"LeftXBack", Stage::CALIBRATION_LEFT_X, E::Back, Stage::CALIBRATION_LEFT_Y},
                      Transition{"RightYDone", Stage::CALIBRATION_RIGHT_Y, E::Done, Stage::CALIBRATION_RIGHT_X},
                      Transition{"RightYBack", Stage::CALIBRATION_RIGHT_Y, E::Back, Stage::CALIBRATION_LEFT_X},
                      Transition{"RightXDone", Stage::CALIBRATION_RIGHT_X, E::Done, Stage::CALIBRATION_TEST},
                      Transition{"RightXBack", Stage::CALIBRATION_RIGHT_X, E::Back, Stage::CALIBRATION_RIGHT_Y},
                      Transition{"TestBack", Stage::CALIBRATION_TEST, E::Back, Stage::CALIBRATION_RIGHT_X},
                      Transition{"TestStartOver", Stage::CALIBRATION_TEST, E::StartOver, Stage::SELECT_JOYSTICK}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WizardTest, ANameButtonSelectsTheFirstControllerOfThatName) {
  connect("Taranis");
  connect("Taranis");
  open();
  // A name that no connected controller has must leave the wizard on its first page.
  wizard->onJoystickSelection("Nope");
  EXPECT_EQ(wizard->stage, Stage::SELECT_JOYSTICK);
  eng::log::Capture log;
  // This is the second button, but selection goes by name and both controllers share one, so index
  // 0 is chosen.
  nameButtons()[1]->onSelectClick();
  EXPECT_EQ(wizard->stage, Stage::CALIBRATION_LEFT_Y);
  EXPECT_EQ(wizard->selectedJoystickIndex(), 0);
  EXPECT_TRUE(log.contains(eng::log::Level::Info, "Joystick Selected: Taranis Index: 0"));
  // Chosen, not stored: only a confirmed page writes the choice.
  EXPECT_FALSE(store().hasKey("JOYSTICK_SELECTED_NAME"));
  // Controllers count from 1 here, so this moves the one at index 0, the controller that was
  // selected.
  calibrate(1, 2);
  EXPECT_EQ(store().getString("JOYSTICK_SELECTED_NAME"), "Taranis");
  EXPECT_EQ(store().getInt("JOYSTICK_SELECTED", -1), 0);
}

TEST_F(WizardTest, LeavingWithoutConfirmingKeepsTheStoredMapping) {
  connect("Gamepad");
  connect("Taranis");
  // Writes the first-run mapping before the snapshot is taken, so its keys cannot be mistaken for
  // changes made by the wizard.
  eng::GameObject::create("Aircraft").addComponent<VXUIRadioInput>().initRadioInput();
  storeAxis(VXUIRadioInput::JOYSTICK_CALIBRATION::LEFT_X, 6, 0.6f, 0.7f, 1);
  // The stored name differs from the controller chosen below, so a choice stored too early would
  // show.
  store().setString("JOYSTICK_SELECTED_NAME", "Gamepad");
  const auto before = snapshot();

  open();
  wizard->onJoystickSelection("Taranis");
  axis(2, 3, 0.9f);
  // Left Y has now seen both directions and could be confirmed, yet a finished detection alone
  // must not be stored.
  axis(2, 3, -0.9f);
  wizard->setStage(Stage::CALIBRATION_LEFT_X);  // shown, moved, never confirmed
  axis(2, 4, 0.9f);
  side(Stage::CALIBRATION_LEFT_X).onBackClick();
  side(Stage::CALIBRATION_LEFT_Y).onResetClick();
  wizard->onStartOver();
  wizard->onCloseClick();
  frame();
  // Compares the whole store, so an added or removed key fails the test as well as a changed
  // value.
  EXPECT_EQ(snapshot(), before);
}

struct ScaleCase {
  const char* name;
  float found;
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

class CloseTest : public WizardTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CloseTest, ClosingGivesBackTheTimeScaleItFound) {
  eng::Time::setTimeScale(GetParam().found);
  open();
  EXPECT_EQ(eng::Time::timeScale(), 0);
  wizard->onCloseClick();
  wizard->onCloseClick();  // a second click in the same frame changes nothing
  // The scale must be the one found on opening: a game that was already paused stays at 0 and slow
  // motion returns to 0.5, which a fixed 1 would break.
  EXPECT_EQ(eng::Time::timeScale(), GetParam().found);
  // Hidden at once, while the removal is checked only after the next frame.
  EXPECT_FALSE(wizard->gameObject().activeSelf());
  frame();
  EXPECT_EQ(eng::GameObject::find("RADIO_CALIBRATION_CANVAS(Clone)"), nullptr);
  EXPECT_EQ(engine.findObjectOfType<VXUIRadioCalibration>(true), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Scales, CloseTest,
                         ::testing::Values(ScaleCase{"Running", 1}, ScaleCase{"SlowMotion", 0.5f},
                                           ScaleCase{"AlreadyPaused", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WizardTest, FinishStoresTheChoiceReloadsTheAircraftAndCloses) {
  connect("Gamepad");
  connect("Taranis");
  // The reader exists and has loaded before the wizard opens, so its later change of axes can only
  // come from a reload.
  VXUIRadioInput& aircraft = VXUIRadioInput::attachTo(eng::GameObject::create("votec351"));
  ASSERT_EQ(aircraft.leftYAxis, "Joy1Axis2");  // first run, first controller

  open();
  wizard->onJoystickSelection("Taranis");
  // Taranis was connected second, so its index is 1 and its axes start with "Joy2".
  EXPECT_EQ(side(Stage::CALIBRATION_LEFT_Y).joystickAxis, "Joy2Axis");
  // Each call confirms the page on show and moves to the next, so the order of these four calls
  // decides which stick gets which axis.
  calibrate(2, 3);  // left Y
  calibrate(2, 4);  // left X
  calibrate(2, 1);  // right Y
  calibrate(2, 2);  // right X
  ASSERT_EQ(wizard->stage, Stage::CALIBRATION_TEST);
  VXUIRadioTestPainel* test = wizard->painelTests->getComponent<VXUIRadioTestPainel>();
  EXPECT_EQ(test->textJoystickName->text(), "Taranis");
  test->onDoneClick();

  EXPECT_EQ(store().getInt("JOYSTICK_SELECTED", -1), 1);
  EXPECT_EQ(store().getString("JOYSTICK_SELECTED_NAME"), "Taranis");
  EXPECT_FALSE(store().dirty());
  const std::pair<const char*, int> axes[] = {
      {"J_L_Y_AXIS", 3}, {"J_L_X_AXIS", 4}, {"J_R_Y_AXIS", 1}, {"J_R_X_AXIS", 2}};
  for (const auto& [key, number] : axes) EXPECT_EQ(store().getInt(key), number) << key;
  EXPECT_FLOAT_EQ(store().getFloat("J_L_Y_MAX"), 0.9f);
  EXPECT_FLOAT_EQ(store().getFloat("J_L_Y_MIN"), 0.8f);
  // The test does not load the reader again itself; finishing the wizard has to do it.
  EXPECT_EQ(aircraft.leftYAxis, "Joy2Axis3");
  EXPECT_EQ(aircraft.rightXAxis, "Joy2Axis2");
  EXPECT_EQ(eng::Time::timeScale(), 1);
  frame();
  EXPECT_EQ(engine.findObjectOfType<VXUIRadioCalibration>(true), nullptr);
  axis(2, 3, -0.4f);
  aircraft.readInputs();
  // The lower travel was recorded as 0.8, so -0.4 reads -0.5. The sign matters too: the first-run
  // mapping reverses left Y, and the page confirmed with its switch off must have replaced that.
  EXPECT_FLOAT_EQ(aircraft.leftAxis.y, -0.5f);
}

}  // namespace
