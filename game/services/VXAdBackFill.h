#pragma once
// The house ad's content: the advertised game's name, icon, interstitial and banner pictures. The
// configuration text comes from the house-ad server, is kept in the settings store ("BACKFILL_CONFIG")
// and, when it changed, its pictures are downloaded and cached as PNG files in the data folder
// ("BACKFILL_ICON_IMAGE_URL.png", ...); they are shown in the run that fetched them.
//
// Everything from outside is checked before use: the server setting must be an https address (an
// http, file or malformed one is refused with the reason logged); every download is https alone,
// redirects included; the text must be valid UTF-8 without NUL bytes and is read line by line for its
// picture addresses only; a picture must decode as a PNG within size limits, and it is stored
// re-encoded, never as the bytes received. Decoding, re-encoding and writing a picture (up to 2048 ×
// 2048) run on a worker thread, so the frame loop goes on meanwhile. Without a data folder nothing is
// cached (and nothing is written relative to the working folder).
//
// Its start routine runs when the component is first enabled: the toolkit model keeps it disabled
// until the house network starts with the ads, so the text is fetched when the services start.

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
  // The configuration is kept under StoredKeys::kBackfillConfig. StoredKeys::kBackfillServerUrl holds
  // the house-ad server's base address (https; a missing final "/" is added). No address is built in:
  // without one the stored or default text is used and nothing is fetched.
  static constexpr std::size_t kMaxConfigBytes = 16 * 1024;
  static constexpr std::size_t kMaxImageBytes = 4 * 1024 * 1024;
  static constexpr int kMaxImageSide = 2048;

  // Picture slots. A slot shows nothing (it is fully transparent) until a picture is set on it, so a
  // run without pictures shows the card's own placeholders rather than blank squares.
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
  // "/", the bundle id, ".txt"; empty without a server setting or with a refused one (the reason is
  // logged).
  static std::string configAddress();
  // The folder the pictures are cached in; empty when the run has no data folder.
  static std::filesystem::path cacheFolder();

  std::string typeName() const override { return "VXAdBackFill"; }

 private:
  eng::Routine run();
  static VXAdConfig adConfig();
};
