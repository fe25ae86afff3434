/*
 * Checks the three flight readouts of the HUD, for radio signal, telemetry and wind, first as they
 * are wired when built and then as they follow a simulated flight. The fixture builds them under
 * one canvas and hands that canvas to the active scene, so the engine's frames drive them. Flight
 * values reach the readouts through static fields, which outlive a test, so the fixture resets
 * them on both entry and exit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/session/FlightReadouts.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/session/VXUIMiniWindArrow.h"
#include "game/session/VXUIRadioSignal.h"
#include "game/session/VXUITelemetry.h"
#include "game/shell/VXPlayer.h"
#include "game/shell/VX_STATICS.h"

namespace {

// Counts as initialized from the start, and its empty overrides never touch the static speed and
// altitude that the test sets by hand.
class StubAircraft : public VXAeromodeloInterface {
 public:
  StubAircraft() { isInitialized = true; }
  void startCustom() override {}
  void updateCustom() override {}
  void setAirplaneSoundsDooplerLevel(float) override {}
};

class FlightReadoutsTest : public ::testing::Test {
 protected:
  FlightReadoutsTest() {
    VX_STATICS::resetToDefaults();
    VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH = 1;
    eng::Screen::setResolution(1920, 1080);
    // Built detached and then placed, as a canvas prefab is.
    auto hud = std::make_unique<eng::GameObject>("Hud");
    eng::RectTransform& rt = hud->useTransform<eng::RectTransform>();
    hud->addComponent<eng::Canvas>();
    signal = &content::addRadioSignal(rt, {1, 1}, {-110, -90});
    telemetry = &content::addTelemetry(rt, {0, 1}, {160, -90});
    wind = &content::addMiniWind(rt, {1, 1}, {-110, -260});
    // The scene takes ownership here, while the three readout pointers stay usable because the
    // object itself does not move.
    engine.scenes().activeScene().addRoot(std::move(hud));
  }
  ~FlightReadoutsTest() override {
    VX_STATICS::resetToDefaults();
    VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH = 1;
    VXAeromodeloInterface::SPEED = 0;
    VXAeromodeloInterface::ALTITUDE = 0;
  }

  // Gives the indices of the active signal objects in ascending order, and an empty list when none
  // is lit.
  std::vector<int> shownLevels() const {
    std::vector<int> shown;
    for (std::size_t i = 0; i < signal->lstSignals.size(); ++i)
      if (signal->lstSignals[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }

  eng::Engine engine;
  VXUIRadioSignal* signal = nullptr;
  VXUITelemetry* telemetry = nullptr;
  VXUIMiniWindArrow* wind = nullptr;
};

TEST_F(FlightReadoutsTest, EachReadoutIsWired) {
  ASSERT_EQ(signal->lstSignals.size(), static_cast<std::size_t>(content::kSignalBars));
  // No frame has run yet, so this is the state as built.
  EXPECT_EQ(shownLevels(), std::vector<int>{0});
  ASSERT_TRUE(signal->labelLostSignal);
  EXPECT_FALSE(signal->labelLostSignal->gameObject().activeSelf());
  EXPECT_FALSE(signal->labelLostSignal->text().empty());

  ASSERT_TRUE(telemetry->textSpeed && telemetry->textAltitude);
  EXPECT_NE(telemetry->textSpeed.get(), telemetry->textAltitude.get());

  const auto arrows = eng::findObjectsOfType<VXUIMiniWindArrow>();
  ASSERT_EQ(arrows.size(), static_cast<std::size_t>(content::kWindArrows));
  EXPECT_EQ(arrows.front(), wind);
  // A set drops duplicates, so equal sizes at the end prove that no two arrows share an image.
  std::set<const eng::Image*> images;
  for (const VXUIMiniWindArrow* arrow : arrows) {
    ASSERT_TRUE(arrow->myRect && arrow->imgRect && arrow->imgArrow);
    EXPECT_EQ(arrow->myRect.get(), wind->myRect.get());  // one face turns for all of them
    EXPECT_EQ(arrow->imgArrow->color().a, 0);
    images.insert(arrow->imgArrow.get());
  }
  EXPECT_EQ(images.size(), arrows.size());
}

TEST_F(FlightReadoutsTest, TheReadoutsFollowTheFlight) {
  eng::GameObject& pilot = eng::GameObject::create("Pilot");
  pilot.addComponent<VXPlayer>();
  eng::GameObject& plane = eng::GameObject::create("votec351");
  plane.addComponent<StubAircraft>();
  plane.transform().setPosition({0, 0, 1900});
  VXAeromodeloInterface::SPEED = 31.6f;
  VXAeromodeloInterface::ALTITUDE = 12.9f;
  VX_STATICS::WIND_DIRECTION = 0.5f;
  for (VXUIMiniWindArrow* arrow : eng::findObjectsOfType<VXUIMiniWindArrow>()) arrow->waitTime = 0;
  engine.runFrames(2, 0.3);
  EXPECT_EQ(shownLevels(), std::vector<int>{});  // the weakest level, in its dark blink phase
  // The loss is 0.9025, which is 0.95 squared: 1900 units against a reach of 2000, leaving a
  // strength of 0.0975.
  EXPECT_NEAR(VXAeromodeloInterface::RADIO_SIGNAL_STRENGTH, 1 - 0.9025f, 1e-5f);
  // One more frame of 0.3 seconds moves the blink on to its lit phase.
  engine.runFrames(1, 0.3);
  EXPECT_EQ(shownLevels(), std::vector<int>{content::kSignalBars - 1});
  EXPECT_TRUE(signal->labelLostSignal->gameObject().activeSelf());

  // Fractions are cut off, not rounded: 31.6 reads 31 and 12.9 reads 12.
  EXPECT_EQ(telemetry->textSpeed->text(), "31");
  EXPECT_EQ(telemetry->textAltitude->text(), "12");
  // A wind direction of 0.5 comes out as half a turn, 0.5 × 360 = 180 degrees.
  EXPECT_NEAR(wind->myRect->localEulerAngles().z, 180, 1e-3f);
}

}  // namespace
