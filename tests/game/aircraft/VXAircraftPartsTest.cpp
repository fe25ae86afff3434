/*
 * Checks that ResetLists() clears part lists of a model while leaving its pivot list alone.
 */
#include "game/aircraft/VXAircraftParts.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"

namespace {

TEST(VXAircraftPartsTest, ResetListsEmptiesThePartListsButKeepsThePivots) {
  eng::Engine engine;
  eng::GameObject& go = eng::GameObject::create("Model");
  auto& parts = go.addComponent<VXAircraftParts>();
  // Puts one entry in three of the lists, so that finding them empty later proves the reset
  // emptied them.
  for (auto* list : {&parts.aileronLeft, &parts.gearMain, &parts.jetBursts}) list->push_back(go.transform());
  parts.lstPivots.push_back({VX_STATICS::AIRCRAFT_PIVOTS::GEAR_WING, go.transform(), go.transform(), {}});
  parts.ResetLists();
  EXPECT_TRUE(parts.aileronLeft.empty());
  EXPECT_TRUE(parts.gearMain.empty());
  EXPECT_TRUE(parts.jetBursts.empty());
  EXPECT_EQ(parts.lstPivots.size(), 1u);
}

}  // namespace
