/*
 * A chain of coroutines run once from start(): fetch the config text, compare it with the stored
 * one, download the pictures it names into the cache folder, then load those files into the
 * scene's images. Each stage is awaited before the next, since the later ones read what the
 * earlier ones wrote. The flag hasNewConfig carries the comparison's result back to run(), which
 * loads pictures only for a changed text. Failed downloads end their own stage quietly and the
 * chain goes on.
 */
#include "game/services/VXAdBackFill.h"

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Png.h"
#include "engine/core/Settings.h"
#include "engine/core/TextFormat.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Sprite.h"
#include "game/services/VXAdBackFillConfig.h"
#include "game/shell/VXBuildConfig.h"
#include "game/shell/VXTools.h"

namespace {

// Uses the engine's registered client, or registers one when there is none, so later calls share
// it.
eng::HttpClient& httpClient() {
  eng::Engine& engine = eng::Engine::current();
  if (auto* client = engine.system<eng::HttpClient>()) return *client;
  return engine.addSystem(std::make_unique<eng::HttpClient>());
}

std::shared_ptr<const VXBuildConfig> buildConfig() {
  if (VXTools* tools = VXTools::existing()) return tools->buildConfig;
  return nullptr;
}

}  // namespace

// Without a build config the result is a default VXAdConfig, so callers need no null check.
VXAdConfig VXAdBackFill::adConfig() {
  const std::shared_ptr<const VXBuildConfig> config = buildConfig();
  return config ? config->GetAdConfig() : VXAdConfig{};
}

// Gives the server setting, the platform's name, a slash, the bundle id and ".txt". No separator
// is put after the server, so the setting has to end with its own. An empty result means that no
// request is made.
std::string VXAdBackFill::configAddress() {
  const std::string server = VXAdBackFillConfig::trim(eng::settings().getString(kServerSetting, ""));
  const std::shared_ptr<const VXBuildConfig> config = buildConfig();
  if (server.empty() || !config) return {};
  return server + eng::text::enumName(config->GameConfig.BUILD_PLATFORM) + "/" + config->GameConfig.BUNDLE_ID +
         ".txt";
}

std::filesystem::path VXAdBackFill::cacheFolder() { return eng::Application::persistentDataPath(); }

void VXAdBackFill::start() { startCoroutine(run()); }

eng::Routine VXAdBackFill::run() {
  // Set before the first wait, so the name does not depend on the network.
  if (eng::Text* label = backFillGameName.get()) label->setText(adConfig().BACKFILL_GAME_NAME);
  co_await DownloadBackFill();
  if (hasNewConfig) {
    co_await LoadPngToSprite("BACKFILL_ICON_IMAGE_URL.png", backFillIcon);
    co_await LoadPngToSprite("BACKFILL_BANNER_IMAGE_URL.png", bannerImage);
    co_await LoadPngToSprite("BACKFILL_INTERSTITIAL_IMAGE_URL.png", backFillImage);
  }
  // Reached with or without a new config, so waiting code can rely on it in both cases.
  finished = true;
}

eng::Routine VXAdBackFill::DownloadBackFill() {
  eng::Settings& store = eng::settings();
  // The first run stores the build's own values, giving the later comparison something to compare
  // with; an identical download then counts as unchanged.
  if (!store.hasKey(kStoredConfig)) {
    store.setString(kStoredConfig, VXAdBackFillConfig::trim(VXAdBackFillConfig::fromAdConfig(adConfig()).toText()));
    store.save();
  }
  // The stored text is the fallback: with no address or a failed request it is passed on, compares
  // equal to itself and leads to no downloads.
  std::string text = store.getString(kStoredConfig, "");
  const std::string address = configAddress();
  if (!address.empty()) {
    eng::HttpRequestSettings limits;
    limits.maxResponseBytes = kMaxConfigBytes;
    const std::shared_ptr<eng::HttpRequest> request = httpClient().get(address, limits);
    co_await request;
    if (request->succeeded()) text = request->body();
  }
  co_await LoadBackFillConfig(VXAdBackFillConfig::trim(text));
}

// Decides whether the text is new. The parameter is taken by value because it must outlive the
// waits inside this coroutine.
eng::Routine VXAdBackFill::LoadBackFillConfig(std::string newConfig) {
  eng::Settings& store = eng::settings();
  const std::string stored = VXAdBackFillConfig::trim(store.getString(kStoredConfig, ""));
  if (newConfig.empty()) newConfig = stored;
  if (newConfig.empty()) co_return;
  // Starts from the build's values and applies the text on top of them.
  VXAdBackFillConfig working = VXAdBackFillConfig::fromAdConfig(adConfig());
  working.apply(newConfig);
  // An exact comparison of trimmed texts: surrounding white space is ignored, but a reordered line
  // counts as new.
  hasNewConfig = newConfig != stored;
  if (!hasNewConfig) co_return;
  store.setString(kStoredConfig, newConfig);
  // The names passed here, with ".png" added on writing, must match the ones run() loads. An empty
  // address skips its picture.
  if (!working.BACKFILL_ICON_IMAGE_URL.empty())
    co_await DownloadTexture(working.BACKFILL_ICON_IMAGE_URL, "BACKFILL_ICON_IMAGE_URL");
  if (!working.BACKFILL_BANNER_IMAGE_URL.empty())
    co_await DownloadTexture(working.BACKFILL_BANNER_IMAGE_URL, "BACKFILL_BANNER_IMAGE_URL");
  if (!working.BACKFILL_INTERSTITIAL_IMAGE_URL.empty())
    co_await DownloadTexture(working.BACKFILL_INTERSTITIAL_IMAGE_URL, "BACKFILL_INTERSTITIAL_IMAGE_URL");
}

eng::Routine VXAdBackFill::DownloadTexture(std::string url, std::string fileName) {
  eng::HttpRequestSettings limits;
  limits.maxResponseBytes = kMaxImageBytes;
  const std::shared_ptr<eng::HttpRequest> request = httpClient().get(url, limits);
  co_await request;
  // A failed request leaves a picture cached earlier in place.
  if (!request->succeeded()) co_return;
  // Errors are caught per picture, so one that cannot be decoded or written does not keep the next
  // from being fetched.
  try {
    eng::png::DecodeLimits decodeLimits;
    decodeLimits.maxBytes = kMaxImageBytes;
    decodeLimits.maxDimension = kMaxImageSide;
    // The limits bound the decoded side length as well as the bytes. The picture is then encoded
    // afresh, so the cache holds this encoder's output and not the bytes received.
    const std::optional<eng::png::Image> image = eng::png::decode(request->body(), decodeLimits);
    if (!image) throw std::runtime_error("the picture at " + url + " is not a PNG within the limits");
    const std::optional<std::string> png = eng::png::encode(*image);
    if (!png) throw std::runtime_error("the picture could not be encoded");
    const std::filesystem::path folder = cacheFolder();
    // The atomic write replaces the file as a whole, so a reader does not meet a half-written
    // picture.
    if (!eng::files::ensureDirectory(folder) || !eng::files::atomicWrite(folder / (fileName + ".png"), *png))
      throw std::runtime_error("cannot write " + (folder / (fileName + ".png")).string());
  } catch (const std::exception& e) {
    eng::log::error(std::string("[VXAdBackFill] Download Texture Error: ") + e.what());
  }
}

eng::Routine VXAdBackFill::LoadPngToSprite(std::string fileName, eng::Ref<eng::Image> destination) {
  co_await eng::nextFrame();  // a file read stands where a local texture request would wait
  const std::optional<std::string> bytes = eng::files::readAll(cacheFolder() / fileName);
  // A missing file, or below one that does not decode, leaves the destination's present sprite
  // alone.
  if (!bytes) co_return;
  auto texture = std::make_shared<eng::Texture2D>();
  if (!texture->loadImage(*bytes) || texture->width() <= 0) co_return;
  texture->setName(fileName);
  // The reference is resolved only after the wait, during which the image may have been destroyed.
  if (eng::Image* image = destination.get()) image->setSprite(eng::Sprite::create(texture, fileName));
}

// Reads the address from the build's ad config at each call; an empty one opens nothing.
void VXAdBackFill::OpenBackFillBanner() {
  const std::string url = VXAdBackFillConfig::trim(adConfig().BACKFILL_GAME_URL);
  if (!url.empty()) eng::Application::openURL(url);
}
