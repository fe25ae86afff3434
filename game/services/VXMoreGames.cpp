/*
 * Opens two addresses from the toolkit's build configuration, both read anew at each call; with no
 * toolkit or no configuration an empty string goes to openURL.
 */
#include "game/services/VXMoreGames.h"

#include "engine/app/Application.h"
#include "game/shell/VXTools.h"

namespace {

const VXBuildConfig::GameConfigData* gameConfig() {
  VXTools* tools = VXTools::Instance();
  return tools && tools->buildConfig ? &tools->buildConfig->GameConfig : nullptr;
}

}  // namespace

void VXMoreGames::OpenPrivacyPolicy() {
  const auto* config = gameConfig();
  eng::Application::openURL(config ? config->PRIVACY_POLICY_URL : std::string());
}

void VXMoreGames::ShowMoreGames() {
  const auto* config = gameConfig();
  eng::Application::openURL(config ? config->MORE_GAMES_URL : std::string());
}
