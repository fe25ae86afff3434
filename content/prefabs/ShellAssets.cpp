#include "content/prefabs/ShellAssets.h"

#include <memory>
#include <string>

#include "content/StreamingAsset.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/render/Texture2D.h"
#include "game/services/VXAdsToolkit.h"
#include "game/services/VXRateApp.h"
#include "game/services/VXSocial.h"
#include "game/services/VXSocialLinksServices.h"
#include "game/shell/VXBuildConfig.h"
#include "game/shell/VXTools.h"

namespace content {
namespace {

// A configuration that cannot be read leaves the game running on the defaults, with the reason in the
// log.
std::shared_ptr<VXBuildConfig> loadBuildConfig() {
  std::optional<std::string> text = readStreamingAsset(kBuildConfigFile);
  if (!text) {
    eng::log::error(std::string("[VXBuildConfig] cannot read ") + kBuildConfigFile + "; using the defaults");
    return std::make_shared<VXBuildConfig>();
  }
  std::string why;
  std::optional<VXBuildConfig> config = VXBuildConfig::fromJson(*text, &why);
  if (!config) {
    eng::log::error(std::string("[VXBuildConfig] ") + kBuildConfigFile + ": " + why + "; using the defaults");
    return std::make_shared<VXBuildConfig>();
  }
  return std::make_shared<VXBuildConfig>(std::move(*config));
}

// The games service's default avatar: a pilot's head and shoulders, light on dark blue.
std::shared_ptr<eng::Texture2D> defaultAvatar() {
  constexpr int kSide = 64;
  auto picture = std::make_shared<eng::Texture2D>(kSide, kSide);
  picture->setName("DefaultAvatar");
  const eng::Color32 background{38, 62, 96, 255};
  const eng::Color32 figure{190, 205, 222, 255};
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const float dx = static_cast<float>(x) - 31.5f;
      const float head = dx * dx + (static_cast<float>(y) - 40.0f) * (static_cast<float>(y) - 40.0f);
      const float shoulders = dx * dx / 1.6f + (static_cast<float>(y) - 4.0f) * (static_cast<float>(y) - 4.0f);
      picture->setPixel32(x, y, head < 11.0f * 11.0f || (shoulders < 22.0f * 22.0f && y < 22) ? figure : background);
    }
  picture->apply();
  return picture;
}

std::unique_ptr<eng::GameObject> buildToolkit() {
  auto root = std::make_unique<eng::GameObject>("VXTools");
  VXTools& tools = root->addComponent<VXTools>();
  if (auto config = eng::resources().load<VXBuildConfig>("VXBuildConfig")) tools.buildConfig = config;
  // The games service sits on the toolkit object; the ads take the toolkit's ad hooks and hand the
  // games-service and link hooks on to it.
  root->addComponent<VXSocial>().googleDefaultAvatar = defaultAvatar();
  VXRateApp::LoadSupportAddress();
  VXAdsToolkit::addTo(*root, tools, std::make_shared<VXSocialLinksServices>());
  return root;
}

}  // namespace

void registerShellAssets(eng::Engine& engine) {
  eng::Resources& resources = engine.resources();
  resources.addTextLoader("JOYSTICK_MODE_INFO", [] { return readStreamingAsset(kJoystickModeInfoFile); });
  resources.add<VXBuildConfig>("VXBuildConfig", &loadBuildConfig);
  resources.addPrefab("VXTools", &buildToolkit);
}

}  // namespace content
