// Every prefab the game instantiates by name is there once the content is registered.

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/scene/Engine.h"
#include "game/services/VXAdBackFill.h"
#include "game/services/VXAds.h"
#include "game/services/VXSocial.h"
#include "game/services/VXToolsAdsServices.h"
#include "game/shell/VXTools.h"

namespace {

// Only looks the names up and builds nothing, so a missing registration shows here and not when
// the game first asks for the prefab. The expectation does not stop the loop, so one run reports
// each missing name. A prefab newly loaded by name needs adding to this list.
TEST(ContentRegistrationTest, EveryPrefabLoadedByNameIsRegistered) {
  eng::EngineConfig config;
  config.streamingAssetsDir = BALSA_SOURCE_DATA_DIR;
  eng::Engine engine(config);
  content::registerAll(engine);
  for (const char* name : {"Aircrafts/votec351", "ShadowQuad", "VXAircraft_Smoke", "VXAircraft_Explosion",
                           "RADIO_CALIBRATION_CANVAS", "MANOUVER_CHECK", "CHAT_CANVAS", "MOBILE_RADIO_INPUT",
                           "PAINEL_CONTROLLER_CONFIG", "CANVAS_MISSION_FAILED", "CANVAS_MISSION_COMPLETE",
                           "CANVAS_MISSION_TIMER", "MISSION_MINIMAP", "MISSION_STUNT_PANEL", "VXMission_Tutorial", "GAME_CANVAS"})
    EXPECT_TRUE(engine.resources().hasPrefab(name)) << name;
}

TEST(ContentRegistrationTest, TheToolkitModelCarriesTheAdsAndTheGamesService) {
  eng::EngineConfig config;
  config.streamingAssetsDir = BALSA_SOURCE_DATA_DIR;
  eng::Engine engine(config);
  content::registerAll(engine);
  // Builds the toolkit for real, because its components can be checked only on an instance.
  eng::GameObject* toolkit = eng::instantiate("VXTools");
  ASSERT_NE(toolkit, nullptr);
  EXPECT_NE(toolkit->getComponent<VXAds>(), nullptr);
  EXPECT_NE(toolkit->getComponent<VXSocial>(), nullptr);
  EXPECT_NE(toolkit->getComponentInChildren<VXAdBackFill>(true), nullptr) << "the house ad's content";
  const VXTools* tools = toolkit->getComponent<VXTools>();
  ASSERT_NE(tools, nullptr);
  // The services are held through a base pointer, and the cast fails for a different
  // implementation as well as for an empty one.
  EXPECT_NE(dynamic_cast<VXToolsAdsServices*>(tools->services.get()), nullptr);
}

}  // namespace
