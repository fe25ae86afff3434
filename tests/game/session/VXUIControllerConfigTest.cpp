/*
 * Exercises the panel that sets the stick curves and the joystick mode, from the settings store to
 * the statics the game reads. buildPanel wires up a complete panel, and initControllerConfig then
 * loads the stored values into sliders, curves, labels and VX_STATICS. After that, a moved slider
 * goes through exponentialChange and a chosen mode through selectMode, and both write to the store
 * as well as to the statics. Channel indices are the same throughout: 0 throttle, 1 pitch, 2 roll,
 * 3 yaw, stored under "Expo0" to "Expo3".
 */
#include "game/session/VXUIControllerConfig.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/session/UILineCurve.h"
#include "tests/game/session/SticksFixture.h"

namespace {

// The panel as a scene holds it: four sliders bound to exponentialChange, four curves, four mode
// markers, the direction labels and the title.
struct Panel {
  // The pointers own nothing; the objects hang under the canvas. In sliders and curves the index
  // is the channel, in markers it is the mode minus one, and in left and right it is the stick
  // direction in the order up, down, left, right.
  VXUIControllerConfig* config = nullptr;
  std::array<eng::Slider*, 4> sliders{};
  std::array<UILineCurve*, 4> curves{};
  std::array<eng::GameObject*, 4> markers{};
  std::array<eng::Text*, 4> left{};
  std::array<eng::Text*, 4> right{};
  eng::Text* title = nullptr;
};

Panel buildPanel(eng::Canvas& canvas, const std::string& name = "PainelControllerConfig") {
  Panel p;
  eng::RectTransform& root = canvas.rectTransform().addChild(name);
  p.config = &root.gameObject().addComponent<VXUIControllerConfig>();
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    eng::Slider& slider = root.addChild("Slider" + n).gameObject().addComponent<eng::Slider>();
    // config and i are captured by value because the listener outlives this function and its
    // locals. A reference to i would dangle at the first slider move.
    slider.onValueChanged.add([config = p.config, i](float) { config->exponentialChange(i); });
    p.sliders[static_cast<std::size_t>(i)] = &slider;
    p.curves[static_cast<std::size_t>(i)] = &root.addChild("Curve" + n).gameObject().addComponent<UILineCurve>();
    p.markers[static_cast<std::size_t>(i)] = &root.addChild("Selected" + n).gameObject();
    p.left[static_cast<std::size_t>(i)] = &root.addChild("Left" + n).gameObject().addComponent<eng::Text>();
    p.right[static_cast<std::size_t>(i)] = &root.addChild("Right" + n).gameObject().addComponent<eng::Text>();
    // The position in these lists is the index that exponentialChange and the mode markers work
    // with, so the entries have to be added in channel order.
    p.config->lstExposSliders.emplace_back(slider);
    p.config->lstExpos.emplace_back(p.curves[static_cast<std::size_t>(i)]);
    p.config->lstSelected.emplace_back(p.markers[static_cast<std::size_t>(i)]);
    p.config->labelsLeft[static_cast<std::size_t>(i)] = p.left[static_cast<std::size_t>(i)];
    p.config->labelsRight[static_cast<std::size_t>(i)] = p.right[static_cast<std::size_t>(i)];
  }
  p.title = &root.addChild("Title").gameObject().addComponent<eng::Text>();
  p.config->tittleExponential = p.title;
  return p;
}

class VXUIControllerConfigTest : public balsa::test::SticksFixture {
 protected:
  eng::Settings& store() { return engine.settings(); }
  // Same order as the keys "Expo0" to "Expo3", so index i can be compared with slider i and key i
  // directly.
  std::array<float, 4> statics() const {
    return {VX_STATICS::exponentialThrottle, VX_STATICS::exponentialPitch, VX_STATICS::exponentialRoll,
            VX_STATICS::exponentialYaw};
  }
};

TEST_F(VXUIControllerConfigTest, AFirstRunShowsTheDefaultsAndStoresThem) {
  Panel p = buildPanel(makeCanvas());
  p.config->initControllerConfig();
  const std::array<float, 4> expected{0.5f, 0, 0, 0};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(p.sliders[i]->value(), expected[i]);
    EXPECT_FLOAT_EQ(p.curves[i]->midY, expected[i]);
    EXPECT_TRUE(store().hasKey("Expo" + std::to_string(i)));
    // The fallback of -1 keeps a missing key apart from a stored 0, which is the expected value
    // for three of the four channels.
    EXPECT_FLOAT_EQ(store().getFloat("Expo" + std::to_string(i), -1), expected[i]);
    EXPECT_FLOAT_EQ(statics()[i], expected[i]);
  }
  EXPECT_EQ(store().getInt("JOYSTICK_MODE", 0), 2);
  EXPECT_EQ(VX_STATICS::JOYSTICK_MODE_SELECTED, JOYSTICK_MODE::MODE_2);
  EXPECT_EQ(p.title->text(), "Exponential Curve (Mode 2)");
  EXPECT_TRUE(p.config->started);
}

TEST_F(VXUIControllerConfigTest, StoredValuesLoadOnceIntoSlidersCurvesAndStatics) {
  // Four different amounts, so that two swapped channels would show up as a wrong value.
  store().setFloat("Expo0", 0.1f);
  store().setFloat("Expo1", 0.2f);
  store().setFloat("Expo2", 0.3f);
  store().setFloat("Expo3", 0.4f);
  store().setInt("JOYSTICK_MODE", 3);
  Panel p = buildPanel(makeCanvas());
  p.config->initControllerConfig();
  const std::array<float, 4> expected{0.1f, 0.2f, 0.3f, 0.4f};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(p.sliders[i]->value(), expected[i]);
    EXPECT_FLOAT_EQ(p.curves[i]->midY, expected[i]);
    EXPECT_FLOAT_EQ(statics()[i], expected[i]);
  }
  EXPECT_EQ(VX_STATICS::JOYSTICK_MODE_SELECTED, JOYSTICK_MODE::MODE_3);

  // Later calls of the same panel do nothing.
  store().setFloat("Expo1", 0.9f);
  // The store now disagrees with the panel. A second load would bring 0.9 and mode 1, so the old
  // 0.2 and mode 3 show that the call returned without reading.
  store().setInt("JOYSTICK_MODE", 1);
  p.config->initControllerConfig();
  EXPECT_FLOAT_EQ(p.sliders[1]->value(), 0.2f);
  EXPECT_EQ(VX_STATICS::JOYSTICK_MODE_SELECTED, JOYSTICK_MODE::MODE_3);
}

// Stored values the input module computes with every frame: a NaN amount used to travel on to the
// flight model (and, through the lift curve, read past its keys); a number that is no mode left the
// sticks without a mapping.
TEST_F(VXUIControllerConfigTest, StoredValuesOutOfRangeLoadAsTheDefaults) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Each key is judged by itself: the first three fall back to 0.5, 0 and 0, while the valid 0.4
  // in "Expo3" is kept.
  store().setFloat("Expo0", nan);
  store().setFloat("Expo1", inf);
  store().setFloat("Expo2", -inf);
  store().setFloat("Expo3", 0.4f);
  store().setInt("JOYSTICK_MODE", 99);
  // The capture has to exist before initControllerConfig runs, since the warnings are logged
  // during the load.
  eng::log::Capture log;
  Panel p = buildPanel(makeCanvas());
  p.config->initControllerConfig();
  const std::array<float, 4> expected{0.5f, 0, 0, 0.4f};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(statics()[i], expected[i]);
    EXPECT_FLOAT_EQ(p.curves[i]->midY, expected[i]);
    // The defaults also replace the bad values in the store, so a later start reads finite
    // numbers.
    EXPECT_FLOAT_EQ(store().getFloat("Expo" + std::to_string(i), -1), expected[i]);
  }
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "\"Expo0\" holds NaN"));
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "\"Expo1\" holds an infinity"));
  EXPECT_EQ(VX_STATICS::JOYSTICK_MODE_SELECTED, JOYSTICK_MODE::MODE_2);
  EXPECT_EQ(store().getInt("JOYSTICK_MODE", 0), 2);
  EXPECT_EQ(p.left[0]->text(), "Throttle Up");
  EXPECT_TRUE(p.markers[1]->activeSelf());
  EXPECT_EQ(p.title->text(), "Exponential Curve (Mode 2)");
}

TEST_F(VXUIControllerConfigTest, MissingPitchRollAndYawKeysReadThePresentStatics) {
  // With no keys stored, pitch, roll and yaw take what the statics hold at that moment: 0.25, the
  // untouched 0, and 0.75. Throttle shows its default of 0.5.
  VX_STATICS::exponentialPitch = 0.25f;  // set by a panel earlier in this run
  VX_STATICS::exponentialYaw = 0.75f;
  Panel p = buildPanel(makeCanvas());
  p.config->initControllerConfig();
  EXPECT_FLOAT_EQ(p.sliders[0]->value(), 0.5f);
  EXPECT_FLOAT_EQ(p.sliders[1]->value(), 0.25f);
  EXPECT_FLOAT_EQ(p.sliders[2]->value(), 0);
  EXPECT_FLOAT_EQ(p.sliders[3]->value(), 0.75f);
}

TEST_F(VXUIControllerConfigTest, MovingASliderStoresItsKeyAndSetsItsStaticAndCurve) {
  Panel p = buildPanel(makeCanvas());
  p.config->initControllerConfig();
  // setValue raises onValueChanged, whose listener calls exponentialChange(2). The call thus
  // travels the same way as a drag by the player.
  p.sliders[2]->setValue(0.6f);
  EXPECT_FLOAT_EQ(store().getFloat("Expo2", -1), 0.6f);
  EXPECT_FLOAT_EQ(VX_STATICS::exponentialRoll, 0.6f);
  EXPECT_FLOAT_EQ(p.curves[2]->midY, 0.6f);
  EXPECT_FLOAT_EQ(VX_STATICS::exponentialPitch, 0);  // the others are untouched
  EXPECT_FLOAT_EQ(VX_STATICS::exponentialYaw, 0);
}

TEST_F(VXUIControllerConfigTest, ASliderBeyondTheFourStoresItsValueButSetsNoStatic) {
  Panel p = buildPanel(makeCanvas());
  // This slider joins the list as index 4 but gets no listener, which is why exponentialChange(4)
  // is called by hand below. There is no curve, label or static for that index, and the call has
  // to cope with that.
  eng::Slider& extra = p.config->gameObject().addChild("Slider4").addComponent<eng::Slider>();
  p.config->lstExposSliders.emplace_back(extra);
  p.config->initControllerConfig();
  // Taken after the load, because initControllerConfig sets the statics itself.
  const std::array<float, 4> before = statics();
  extra.setValue(0.8f);
  p.config->exponentialChange(4);
  EXPECT_FLOAT_EQ(store().getFloat("Expo4", -1), 0.8f);
  EXPECT_EQ(statics(), before);
}

// Expected texts for one mode, each stick in the order up, down, left, right.
struct ModeCase {
  int mode;
  std::array<const char*, 4> left;
  std::array<const char*, 4> right;
};

class VXUIControllerConfigModeTest : public VXUIControllerConfigTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(VXUIControllerConfigModeTest, SelectingAModeStoresItAndRelabelsBothSticks) {
  const ModeCase& c = GetParam();
  Panel p = buildPanel(makeCanvas());
  p.config->initControllerConfig();
  p.config->selectMode(c.mode);
  EXPECT_EQ(store().getInt("JOYSTICK_MODE", 0), c.mode);
  EXPECT_EQ(static_cast<int>(VX_STATICS::JOYSTICK_MODE_SELECTED), c.mode);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.left[i]->text(), c.left[i]);
    EXPECT_EQ(p.right[i]->text(), c.right[i]);
    // Modes count from 1 and markers from 0: mode 3 lights markers[2] and leaves the other three
    // off.
    EXPECT_EQ(p.markers[i]->activeSelf(), static_cast<int>(i) == c.mode - 1);
  }
  EXPECT_EQ(p.title->text(), "Exponential Curve (Mode " + std::to_string(c.mode) + ")");
}

// Modes 2 and 4 have throttle on the left stick, modes 1 and 3 on the right. Within each of these
// pairs roll and yaw change sides, so modes 1 and 3 differ only in their sideways labels.
INSTANTIATE_TEST_SUITE_P(
    Modes, VXUIControllerConfigModeTest,
    testing::Values(
        ModeCase{1,
                 {"Pitch Forward", "Pitch Backward", "Yaw Left", "Yaw Right"},
                 {"Throttle Up", "Throttle Down", "Roll Left", "Roll Right"}},
        ModeCase{2,
                 {"Throttle Up", "Throttle Down", "Yaw Left", "Yaw Right"},
                 {"Pitch Forward", "Pitch Backward", "Roll Left", "Roll Right"}},
        ModeCase{3,
                 {"Pitch Forward", "Pitch Backward", "Roll Left", "Roll Right"},
                 {"Throttle Up", "Throttle Down", "Yaw Left", "Yaw Right"}},
        ModeCase{4,
                 {"Throttle Up", "Throttle Down", "Roll Left", "Roll Right"},
                 {"Pitch Forward", "Pitch Backward", "Yaw Left", "Yaw Right"}}),
    [](const testing::TestParamInfo<ModeCase>& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(VXUIControllerConfigTest, AModeOutsideOneToFourIsStoredButKeepsLabelsAndMarkers) {
  Panel p = buildPanel(makeCanvas());
  p.config->initControllerConfig();
  // Mode 4 comes first because its marker, index 3, differs from the default's index 1. Finding
  // marker 3 still lit after mode 7 shows that the last valid display was kept and not reset to
  // mode 2.
  p.config->selectMode(4);
  p.config->selectMode(7);
  EXPECT_EQ(store().getInt("JOYSTICK_MODE", 0), 7);
  EXPECT_EQ(static_cast<int>(VX_STATICS::JOYSTICK_MODE_SELECTED), 7);
  EXPECT_EQ(p.left[0]->text(), "Throttle Up");
  EXPECT_TRUE(p.markers[3]->activeSelf());
  EXPECT_EQ(p.title->text(), "Exponential Curve (Mode 7)");
}

TEST_F(VXUIControllerConfigTest, ChoosingAModeInFlightReconfiguresTheSticks) {
  eng::Canvas& canvas = makeCanvas();
  // The sticks exist and have run a frame before the panel is built, so the change below has to
  // reach sticks that are already in use.
  makePair();
  frame();
  EXPECT_FALSE(left.display->backToZeroUpDown);  // mode 2 by default: the left stick holds
  Panel p = buildPanel(canvas);
  p.config->initControllerConfig();
  p.config->selectMode(3);
  // Mode 3 moves throttle to the right stick. The left one now springs back to the middle
  // vertically, while the right one holds its position.
  EXPECT_TRUE(left.display->backToZeroUpDown);
  EXPECT_FALSE(right.display->backToZeroUpDown);
}

}  // namespace
