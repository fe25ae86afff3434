/*
 * Checks the translation between layer names, numbers and bit masks, and that names set through
 * Physics last as long as the engine they were set on.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"

using eng::LayerMask;

namespace {

TEST(LayerMaskTest, NamesAreThoseTheEngineWasGiven) {
  eng::Engine engine;
  EXPECT_EQ(LayerMask::nameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::nameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::nameToLayer("Aircraft"), -1);
  eng::Physics::setLayerName(8, "Aircraft");
  eng::Physics::setLayerName(10, "Ground");
  EXPECT_EQ(LayerMask::nameToLayer("Aircraft"), 8);
  EXPECT_EQ(LayerMask::layerToName(10), "Ground");
  EXPECT_EQ(LayerMask::layerToName(11), "");
  EXPECT_EQ(LayerMask::layerToName(40), "");
  // "Nope" has no layer and adds no bit, so the result is 256 | 1024 = 1280.
  EXPECT_EQ(LayerMask::getMask({"Ground", "Aircraft", "Nope"}), (1 << 8) | (1 << 10));
  EXPECT_TRUE(LayerMask(1 << 10).contains(10));
  EXPECT_FALSE(LayerMask(LayerMask::kDefaultRaycastLayers).contains(2));
  EXPECT_TRUE(LayerMask(LayerMask::kEverything).contains(31));

  eng::log::Capture capture;
  eng::Physics::setLayerName(32, "TooFar");
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "outside 0..31"));
}

TEST(LayerMaskTest, NamesBelongToTheRunningEngine) {
  {
    // The inner scope destroys this engine before the next one is created; the new one must not
    // inherit layer 9's name.
    eng::Engine engine;
    eng::Physics::setLayerName(9, "Road");
  }
  eng::Engine engine;
  EXPECT_EQ(LayerMask::nameToLayer("Road"), -1);
}

}  // namespace
