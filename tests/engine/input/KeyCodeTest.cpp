/*
 * Checks the mapping between key codes, their names and mouse button numbers in both directions.
 * The first test walks the whole enum, while the others pin particular names and the answers for
 * input that matches no key. Scripts and settings that spell keys by name depend on these
 * spellings.
 */
#include "engine/input/KeyCode.h"

#include <gtest/gtest.h>

#include <string>

using eng::KeyCode;

namespace {

TEST(KeyCodeTest, EveryKeyRoundTripsThroughItsName) {
  // Codes run without gaps from 0 to kKeyCodeCount - 1. A key added without a name of its own
  // fails here, because its name would not lead back to it.
  for (int i = 0; i < eng::kKeyCodeCount; ++i) {
    const auto key = static_cast<KeyCode>(i);
    const std::string_view name = eng::keyCodeName(key);
    auto back = eng::keyCodeFromName(name);
    ASSERT_TRUE(back.has_value()) << name;
    EXPECT_EQ(*back, key) << name;
  }
}

TEST(KeyCodeTest, TheGamesKeysHaveTheirInputFileNames) {
  struct Case {
    const char* name;
    KeyCode key;
  };
  // The rows leftshift and ESCAPE show that lookup ignores case.
  const Case cases[] = {{"Alpha1", KeyCode::Alpha1}, {"Alpha2", KeyCode::Alpha2},     {"LeftShift", KeyCode::LeftShift},
                        {"LeftControl", KeyCode::LeftControl}, {"W", KeyCode::W},      {"S", KeyCode::S},
                        {"A", KeyCode::A},           {"D", KeyCode::D},               {"UpArrow", KeyCode::UpArrow},
                        {"DownArrow", KeyCode::DownArrow}, {"LeftArrow", KeyCode::LeftArrow},
                        {"RightArrow", KeyCode::RightArrow}, {"E", KeyCode::E},        {"Q", KeyCode::Q},
                        {"Escape", KeyCode::Escape}, {"P", KeyCode::P},               {"C", KeyCode::C},
                        {"G", KeyCode::G},           {"F", KeyCode::F},               {"H", KeyCode::H},
                        {"leftshift", KeyCode::LeftShift}, {"ESCAPE", KeyCode::Escape}, {"F12", KeyCode::F12},
                        {"Keypad7", KeyCode::Keypad7}, {"Mouse0", KeyCode::Mouse0}};
  for (const Case& c : cases) {
    auto key = eng::keyCodeFromName(c.name);
    ASSERT_TRUE(key.has_value()) << c.name;
    EXPECT_EQ(*key, c.key) << c.name;
  }
}

TEST(KeyCodeTest, UnknownNamesAndTheCountAreRejected) {
  // There are separate left and right keys, so plain Shift matches neither.
  EXPECT_FALSE(eng::keyCodeFromName("Shift").has_value());
  EXPECT_FALSE(eng::keyCodeFromName("").has_value());
  // The enum's end marker is not a key, so its name must not be found.
  EXPECT_FALSE(eng::keyCodeFromName("Count").has_value());
  // A value outside the enum is tested through a cast; it must give a printable name and not index
  // outside the table.
  EXPECT_EQ(eng::keyCodeName(static_cast<KeyCode>(-3)), "None");
}

TEST(KeyCodeTest, MouseButtonsMapBothWays) {
  EXPECT_EQ(eng::mouseButtonKey(0), KeyCode::Mouse0);
  EXPECT_EQ(eng::mouseButtonKey(6), KeyCode::Mouse6);
  // Buttons 0 to 6 have keys, and 7 is the first without one.
  EXPECT_EQ(eng::mouseButtonKey(7), KeyCode::None);
  EXPECT_EQ(eng::mouseButtonOf(KeyCode::Mouse2), 2);
  // -1 marks a key that is no mouse button, because 0 already means Mouse0.
  EXPECT_EQ(eng::mouseButtonOf(KeyCode::Z), -1);
}

}  // namespace
