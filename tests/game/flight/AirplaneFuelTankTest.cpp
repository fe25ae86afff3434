/*
 * Tests the fuel tank alone by calling its burn directly, where each UpdateFuel counts as one 0.02
 * s step. Burn rates are per hour, which is why 3600 stands for one unit per second.
 */
#include "game/flight/AirplaneFuelTank.h"

#include <gtest/gtest.h>

#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::FlightTest;
using Ventrix::AirplaneFuelTank;

class FuelTankTest : public FlightTest {
 protected:
  AirplaneFuelTank& tank = eng::GameObject::create("Tank").addComponent<AirplaneFuelTank>();
};

TEST_F(FuelTankTest, TheFirstBurnFillsAnUnfilledTank) {
  EXPECT_EQ(tank.CurrentFuel(), 0);
  tank.UpdateFuel(1);
  // 6.1 per hour at power 1 for one 0.02 s step.
  EXPECT_NEAR(tank.CurrentFuel(), 26 - 0.02f * 6.1f / 3600, 1e-6f);
  EXPECT_NEAR(tank.NormalizedFuel(), tank.CurrentFuel() / 26, 1e-7f);
}

TEST_F(FuelTankTest, BurnScalesWithThePowerAndStopsAtEmpty) {
  tank.fuelCapacity = 2;
  tank.fuelBurnRate = 3600;  // one unit per second at power 1
  tank.InitFuel();
  for (int i = 0; i < 50; ++i) tank.UpdateFuel(0.5f);
  EXPECT_NEAR(tank.CurrentFuel(), 1.5f, 1e-4f);
  EXPECT_NEAR(tank.NormalizedFuel(), 0.75f, 1e-4f);
  // The remaining 1.5 units last 75 calls. The other 125 run on an empty tank, which must not be
  // taken for an unfilled one and filled again.
  for (int i = 0; i < 200; ++i) tank.UpdateFuel(1);
  EXPECT_EQ(tank.CurrentFuel(), 0);
  EXPECT_EQ(tank.NormalizedFuel(), 0);
}

TEST_F(FuelTankTest, AddedFuelIsClampedAndReadOutAtTheNextBurn) {
  tank.fuelCapacity = 10;
  tank.InitFuel();
  tank.AddFuel(-4);
  EXPECT_FLOAT_EQ(tank.CurrentFuel(), 6);
  tank.AddFuel(50);
  EXPECT_FLOAT_EQ(tank.CurrentFuel(), 10);
  tank.AddFuel(-20);
  EXPECT_EQ(tank.CurrentFuel(), 0);
  EXPECT_EQ(tank.NormalizedFuel(), 0);
  tank.AddFuel(5);
  // Power 0 burns nothing but refreshes the reading to 5 / 10.
  tank.UpdateFuel(0);
  EXPECT_FLOAT_EQ(tank.NormalizedFuel(), 0.5f);
}

}  // namespace
