// The scripted pilot's hands on a model that answers the stick with a rate in proportion to the
// stick and the airspeed, after a lag (as the flight model's controls do): whether the model rolls
// slowly (a trainer) or quickly (a 3D model, eight times as fast), the bank loop settles on the
// wanted bank without a large overshoot, the hands learn the model's full-stick rate, and the
// elevator loop holds a wanted pitch rate against a steady nose-down moment.

#include "game/session/AutopilotLoops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr float kDt = 0.02f;
constexpr float kSpeed = 35;  // world units per second

// Full-stick rate per unit of speed and the seconds the rate takes to follow the stick.
struct Model {
  float perSpeed;
  float lag;
  float rate = 0;  // radians per second
  // `disturbance`: a rate the model takes with the stick centred (an out-of-trim moment).
  void step(float command, float disturbance = 0) {
    const float wanted = perSpeed * kSpeed * std::clamp(command, -1.0f, 1.0f) + disturbance;
    rate += (wanted - rate) * kDt / lag;
  }
};

struct Case {
  const char* what;
  float perSpeed, lag;
  bool heldOver;  // the stick is held well over in its turns, so the hands learn the rate well
};

const Case kModels[] = {
    {"a slow-rolling trainer", 0.015f, 0.3f, true},
    {"a middling sport model", 0.04f, 0.2f, true},
    {"a quick 3D model", 0.12f, 0.15f, false},
};

TEST(AutopilotLoopsTest, TheBankSettlesOnTheWantedBankWhateverTheRollRate) {
  for (const Case& c : kModels) {
    SCOPED_TRACE(c.what);
    AutopilotLoops loops;
    Model model{c.perSpeed, c.lag};
    float bank = 0, highest = 0;
    for (int i = 0; i < 15 / kDt; ++i) {
      // Right, then back to the left, as a pilot reverses a turn.
      const float wanted = i * kDt < 8 ? 50.0f : -30.0f;
      model.step(loops.aileron(wanted, bank, model.rate, kSpeed, kDt, true));
      bank += model.rate * kDt * 57.29578f;
      if (i * kDt < 8) highest = std::max(highest, bank);
      if (i * kDt > 7 && i * kDt < 8) {
        EXPECT_NEAR(bank, 50, 2);
      }
    }
    EXPECT_LT(highest, 58);
    EXPECT_NEAR(bank, -30, 2);
    // What it learned of the model: within a third of the truth, or at least nearer than the first
    // guess for a model that needs only a touch of stick.
    const float truth = c.perSpeed * kSpeed;
    if (c.heldOver) {
      EXPECT_NEAR(loops.fullRollRate(kSpeed), truth, truth / 3);
    } else {
      EXPECT_LT(std::abs(loops.fullRollRate(kSpeed) - truth), std::abs(AutopilotLoops().fullRollRate(kSpeed) - truth));
    }
  }
}

TEST(AutopilotLoopsTest, TheElevatorHoldsAPitchRateAgainstANoseDownMoment) {
  for (const Case& c : kModels) {
    SCOPED_TRACE(c.what);
    AutopilotLoops loops;
    Model model{c.perSpeed, c.lag};
    const float nosedown = -0.2f * c.perSpeed * kSpeed;
    for (int i = 0; i < 10 / kDt; ++i) model.step(loops.elevator(0.3f, model.rate, kSpeed, kDt, true), nosedown);
    EXPECT_NEAR(model.rate, std::min(0.3f, AutopilotLoops::kRateShare * c.perSpeed * kSpeed), 0.02f);
  }
}

// On the ground the hands neither integrate nor learn: the wheels hold the model, and what the stick
// does there says nothing of how it flies.
TEST(AutopilotLoopsTest, NothingIsLearnedOnTheGround) {
  AutopilotLoops loops;
  const float before = loops.fullPitchRate(kSpeed);
  for (int i = 0; i < 200; ++i) loops.elevator(0.5f, 0.0f, kSpeed, kDt, false);
  EXPECT_FLOAT_EQ(loops.fullPitchRate(kSpeed), before);
  EXPECT_FLOAT_EQ(loops.elevator(0, 0, kSpeed, kDt, false), 0);
}

}  // namespace
