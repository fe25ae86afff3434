#pragma once
// The house ad's content: the advertised game's name, icon, interstitial and banner pictures. The
// configuration text comes from the house-ad server, is kept in the settings store ("BACKFILL_CONFIG")
// and, when it changed, its pictures are downloaded and cached as PNG files in the data folder
// ("BACKFILL_ICON_IMAGE_URL.png", ...). Downloads are checked before use: the text is read line by
// line and only its picture addresses are taken; a picture must decode as a PNG within size limits,
// and it is stored re-encoded, never as the bytes received.

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/VXAdConfig.h"

class VXAdBackFill : public eng::Behaviour {
 public:
  static constexpr const char* kStoredConfig = "BACKFILL_CONFIG";
  // The settings key of the house-ad server's base address (https, ending in "/"). No address is
  // built in: without one the stored or default text is used and nothing is fetched.
  static constexpr const char* kServerSetting = "BACKFILL_SERVER_URL";
  static constexpr std::size_t kMaxConfigBytes = 16 * 1024;
  static constexpr std::size_t kMaxImageBytes = 4 * 1024 * 1024;
  static constexpr int kMaxImageSide = 2048;

  eng::Ref<eng::Image> backFillIcon;
  eng::Ref<eng::Image> backFillImage;
  eng::Ref<eng::Image> bannerImage;
  eng::Ref<eng::Text> backFillGameName;
  bool hasNewConfig = false;
  bool finished = false;  // the start routine has run to its end

  void start() override;

  eng::Routine DownloadBackFill();
  eng::Routine LoadBackFillConfig(std::string newConfig);
  eng::Routine DownloadTexture(std::string url, std::string fileName);
  eng::Routine LoadPngToSprite(std::string fileName, eng::Ref<eng::Image> destination);
  void OpenBackFillBanner();

  // The address the configuration text is fetched from: the server setting, the store target's name,
  // "/", the bundle id, ".txt"; empty without a server setting.
  static std::string configAddress();
  // The folder the pictures are cached in.
  static std::filesystem::path cacheFolder();

  std::string typeName() const override { return "VXAdBackFill"; }

 private:
  eng::Routine run();
  static VXAdConfig adConfig();
};
