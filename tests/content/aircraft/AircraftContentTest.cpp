/*
 * Registers the aircraft content with a real engine and checks which prefabs it then offers, for
 * the source data's table, for a directory without a table and for a table with one spoiled
 * record. The directory in the config decides which aircraft.json is read, so it is set before the
 * engine is built from that config. A fault is expected to show as a logged error and a missing
 * prefab, while everything else stays registered.
 */
#include "content/aircraft/AircraftContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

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
  // An unregistered name must be refused, or the lookups above would prove nothing.
  EXPECT_FALSE(engine.resources().hasPrefab("Aircrafts/ailerontrainer"));
  EXPECT_EQ(eng::LayerMask::nameToLayer("Aircraft"), 8);
  // nameToLayer gives an index but getMask gives bits: layers 9, 10 and 11 make 512 + 1024 + 2048
  // = 3584.
  EXPECT_EQ(eng::LayerMask::getMask({"Road", "Ground", "Cenario"}), (1 << 9) | (1 << 10) | (1 << 11));
}

TEST(AircraftContentTest, WithoutTheTableThereAreNoModelsButTheEffectsStay) {
  balsa::test::TempDir empty;
  eng::EngineConfig config;
  config.streamingAssetsDir = empty.path();
  eng::Engine engine(config);
  // The capture has to exist before the registration that logs the error.
  eng::log::Capture log;
  EXPECT_FALSE(content::registerAircraftContent(engine));
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "aircraft.json"));
  EXPECT_FALSE(engine.resources().hasPrefab("Aircrafts/votec351"));
  EXPECT_TRUE(engine.resources().hasPrefab("ShadowQuad"));
  EXPECT_TRUE(engine.resources().hasPrefab("RADIO_CALIBRATION_CANVAS"));
}

TEST(AircraftContentTest, ABadRecordIsLeftOutAndTheOthersAreFlyable) {
  const auto table = nlohmann::json::parse(
      balsa::test::readFile(std::filesystem::path(BALSA_SOURCE_DATA_DIR) / "aircraft.json"));
  // Only the copy is spoiled; the original still supplies the expected count and the neighbours'
  // keys.
  nlohmann::json spoiled = table;
  spoiled["aircraft"][1]["engine"]["thrustN"] = -5;
  const std::string key = spoiled["aircraft"][1]["key"].get<std::string>();
  balsa::test::TempDir data;
  balsa::test::writeFile(data / "aircraft.json", spoiled.dump());
  eng::EngineConfig config;
  config.streamingAssetsDir = data.path();
  eng::Engine engine(config);
  eng::log::Capture log;
  EXPECT_EQ(content::registerAircraftContent(engine), static_cast<int>(table["aircraft"].size()) - 1);
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "aircraft.json: record 1 (\"" + key +
                                                       "\"): field engine.thrustN is -5, outside 0 to 1000000"));
  EXPECT_FALSE(engine.resources().hasPrefab("Aircrafts/" + key));
  EXPECT_TRUE(engine.resources().hasPrefab("Aircrafts/" + table["aircraft"][0]["key"].get<std::string>()));
  // Record 2 comes after the bad one, so it shows that loading goes on past the fault.
  EXPECT_TRUE(engine.resources().hasPrefab("Aircrafts/" + table["aircraft"][2]["key"].get<std::string>()));
}

}  // namespace
