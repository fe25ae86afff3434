/*
 * Registers the aircraft content with an engine and checks which prefabs and layers result, once
 * with the source data directory and once with an empty one. Registration reports a missing table
 * through its return value and the log, while prefabs that do not come from the table are still
 * there.
 */
#include "content/aircraft/AircraftContent.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Engine.h"
#include "game/menu/VXInApps.h"
#include "tests/support/TempDir.h"

namespace {

TEST(AircraftContentTest, EveryCatalogueKeyHasItsModelAndTheLayersAreNamed) {
  eng::EngineConfig config;
  config.streamingAssetsDir = BALSA_SOURCE_DATA_DIR;
  eng::Engine engine(config);
  ASSERT_TRUE(content::registerAircraftContent(engine));
  for (const auto& record : VXInApps::INAPPS())
    EXPECT_TRUE(engine.resources().hasPrefab("Aircrafts/" + record->bundle)) << record->bundle;
  // A name without a model is refused, so the lookups above are able to fail.
  EXPECT_FALSE(engine.resources().hasPrefab("Aircrafts/ailerontrainer"));
  EXPECT_EQ(eng::LayerMask::nameToLayer("Aircraft"), 8);
  EXPECT_EQ(eng::LayerMask::getMask({"Road", "Ground", "Cenario"}), (1 << 9) | (1 << 10) | (1 << 11));
}

TEST(AircraftContentTest, WithoutTheTableThereAreNoModelsButTheEffectsStay) {
  balsa::test::TempDir empty;
  eng::EngineConfig config;
  config.streamingAssetsDir = empty.path();
  eng::Engine engine(config);
  // The capture has to exist before the call, or the error would be logged unseen.
  eng::log::Capture log;
  EXPECT_FALSE(content::registerAircraftContent(engine));
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "aircraft.json"));
  EXPECT_FALSE(engine.resources().hasPrefab("Aircrafts/votec351"));
  EXPECT_TRUE(engine.resources().hasPrefab("ShadowQuad"));
  EXPECT_TRUE(engine.resources().hasPrefab("RADIO_CALIBRATION_CANVAS"));
}

}  // namespace
