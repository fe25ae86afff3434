// The keys built from a prefix come out as the stores of earlier runs hold them: a changed key would
// lose a player's choices without a word.

#include "game/shell/StoredKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Calibration = VX_STATICS::CalibrationType;

TEST(StoredKeysTest, BuiltKeysKeepTheirStoredForm) {
  struct Case {
    std::string built;
    const char* stored;
  };
  const Case cases[] = {
      {StoredKeys::lastAircraft("PACKGLIDER"), "SELECTED_LAST_AIRCRAFT-PACKGLIDER"},
      {StoredKeys::missionCompleted(3040), "MISSION_COMPLETED_3040"},
      {StoredKeys::expo(0), "Expo0"},
      {StoredKeys::expo(3), "Expo3"},
      {StoredKeys::toggleGroup(42), "TOGGLE_GROUP_42"},
      {StoredKeys::calibration("votec351", Calibration::PITCH), "votec351PITCH"},
      {StoredKeys::calibration("votec351", Calibration::ROLL), "votec351ROLL"},
      {StoredKeys::calibration("votec351", Calibration::YAW), "votec351YAW"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.stored);
}

}  // namespace
