/*
 * Runs the house ad as one chain of coroutines: seed the settings store with the build's defaults,
 * fetch the text, compare it with the stored one and, if it differs, download the pictures and
 * read them back from disk into the image slots. The steps share hasNewConfig and the cache file
 * names, so their order matters: a slot is filled only after the download step has written its
 * file. Decoding and file work go to BackgroundWork, while requests, settings, textures and
 * sprites stay on the main thread.
 */
#include "game/services/VXAdBackFill.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Color.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Png.h"
#include "engine/core/Settings.h"
#include "engine/core/TextFormat.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Sprite.h"
#include "game/services/BackgroundWork.h"
#include "game/services/VXAdBackFillConfig.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/VXBuildConfig.h"
#include "game/shell/VXTools.h"

namespace {

eng::HttpClient& httpClient() {
  eng::Engine& engine = eng::Engine::current();
  if (auto* client = engine.system<eng::HttpClient>()) return *client;
  return engine.addSystem(std::make_unique<eng::HttpClient>());
}

// Null while no VXTools exists; the callers then fall back to an empty ad configuration and to no
// fetch address.
std::shared_ptr<const VXBuildConfig> buildConfig() {
  if (VXTools* tools = VXTools::existing()) return tools->buildConfig;
  return nullptr;
}

eng::HttpRequestSettings downloadSettings(std::size_t maxBytes) {
  eng::HttpRequestSettings settings;
  settings.maxResponseBytes = maxBytes;
  settings.httpsOnly = true;
  return settings;
}

eng::png::DecodeLimits pictureLimits() {
  eng::png::DecodeLimits limits;
  limits.maxBytes = VXAdBackFill::kMaxImageBytes;
  limits.maxDimension = VXAdBackFill::kMaxImageSide;
  return limits;
}

// Worker thread: the downloaded bytes checked as a picture, re-encoded and written to `file`. The
// error's text, or empty on success.
std::string storePicture(const std::string& bytes, const std::string& url, const std::filesystem::path& file) {
  const std::optional<eng::png::Image> image = eng::png::decode(bytes, pictureLimits());
  if (!image) return "the picture at " + url + " is not a PNG within the limits";
  const std::optional<std::string> png = eng::png::encode(*image);
  if (!png) return "the picture could not be encoded";
  if (!eng::files::ensureDirectory(file.parent_path()) || !eng::files::atomicWrite(file, *png))
    return "cannot write " + file.string();
  return {};
}

// A cached picture read back, its rows bottom to top as textures hold them.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<eng::Color32> pixels;
};

// Worker thread: a cached picture read and decoded; nullopt when it is missing or unreadable.
std::optional<Picture> readPicture(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = eng::files::readAll(file, VXAdBackFill::kMaxImageBytes * 2);
  if (!bytes) return std::nullopt;
  const std::optional<eng::png::Image> image = eng::png::decode(*bytes, pictureLimits());
  if (!image) return std::nullopt;
  Picture picture{image->width, image->height, {}};
  const auto w = static_cast<std::size_t>(image->width);
  const auto h = static_cast<std::size_t>(image->height);
  picture.pixels.resize(w * h);
  // The decoded rows run top to bottom, so they are flipped here: with h = 3, source rows 0, 1, 2
  // land in rows 2, 1, 0. Each source pixel takes four bytes (red, green, blue, alpha), hence the
  // factor 4 on the source side only.
  for (std::size_t row = 0; row < h; ++row) {
    const std::uint8_t* src = image->rgba.data() + row * w * 4;
    eng::Color32* dst = picture.pixels.data() + (h - 1 - row) * w;
    for (std::size_t x = 0; x < w; ++x) dst[x] = {src[x * 4], src[x * 4 + 1], src[x * 4 + 2], src[x * 4 + 3]};
  }
  return picture;
}

}  // namespace

VXAdConfig VXAdBackFill::adConfig() {
  const std::shared_ptr<const VXBuildConfig> config = buildConfig();
  return config ? config->GetAdConfig() : VXAdConfig{};
}

std::string VXAdBackFill::configAddress() {
  const std::string setting = eng::settings().getString(StoredKeys::kBackfillServerUrl, "");
  std::string why;
  const std::string server = VXAdBackFillConfig::serverBase(setting, &why);
  // An unset setting also gives an empty base but leaves the reason empty, so only a refused
  // setting is logged.
  if (!why.empty())
    eng::log::warning("[VXAdBackFill] refusing the house-ad server " + std::string(StoredKeys::kBackfillServerUrl) + " \"" +
                      eng::text::trim(setting) + "\": " + why + "; nothing is fetched");
  const std::shared_ptr<const VXBuildConfig> config = buildConfig();
  if (server.empty() || !config) return {};
  // The base already ends in "/", so the platform name follows it directly; a bundle id "a.b" ends
  // the address with "/a.b.txt".
  return server + eng::text::enumName(config->GameConfig.BUILD_PLATFORM) + "/" + config->GameConfig.BUNDLE_ID +
         ".txt";
}

std::filesystem::path VXAdBackFill::cacheFolder() { return eng::Application::persistentDataPath(); }

void VXAdBackFill::start() { startCoroutine(run()); }

eng::Routine VXAdBackFill::run() {
  if (eng::Text* label = backFillGameName.get()) label->setText(adConfig().BACKFILL_GAME_NAME);
  co_await DownloadBackFill();
  // Set by LoadBackFillConfig inside the awaited download. The names below must equal the ones
  // passed to DownloadTexture plus ".png", or the cached files are not found.
  if (hasNewConfig) {
    co_await LoadPngToSprite("BACKFILL_ICON_IMAGE_URL.png", backFillIcon);
    co_await LoadPngToSprite("BACKFILL_BANNER_IMAGE_URL.png", bannerImage);
    co_await LoadPngToSprite("BACKFILL_INTERSTITIAL_IMAGE_URL.png", backFillImage);
  }
  finished = true;
}

eng::Routine VXAdBackFill::DownloadBackFill() {
  eng::Settings& store = eng::settings();
  if (!store.hasKey(StoredKeys::kBackfillConfig)) {
    // Stored trimmed because the later comparison is between trimmed texts. A server text equal to
    // the defaults then counts as unchanged on the first run too.
    store.setString(StoredKeys::kBackfillConfig, VXAdBackFillConfig::trim(VXAdBackFillConfig::fromAdConfig(adConfig()).toText()));
    // A store without a file (no data folder) stays in memory.
    if (!store.file().empty()) store.save();
  }
  // The stored text is the starting value and only a successful, acceptable answer replaces it.
  // After a failed request or a refused text it is compared with itself, so nothing counts as new
  // and no picture is downloaded.
  std::string text = store.getString(StoredKeys::kBackfillConfig, "");
  const std::string address = configAddress();
  if (!address.empty()) {
    const std::shared_ptr<eng::HttpRequest> request = httpClient().get(address, downloadSettings(kMaxConfigBytes));
    co_await request;
    std::string why;
    if (!request->succeeded()) {
      if (request->error() == eng::HttpError::BadUrl)
        eng::log::warning("[VXAdBackFill] " + address + ": " + request->errorMessage());
    } else if (!VXAdBackFillConfig::isAcceptableText(request->body(), &why)) {
      // The store cannot keep such a text unchanged: it would never match again and fetch every start.
      eng::log::warning("[VXAdBackFill] refusing the house-ad text from " + address + ": " + why);
    } else {
      text = request->body();
    }
  }
  co_await LoadBackFillConfig(VXAdBackFillConfig::trim(text));
}

// The text is taken by value because the coroutine suspends during the downloads; a reference to
// the caller's temporary could dangle by then.
eng::Routine VXAdBackFill::LoadBackFillConfig(std::string newConfig) {
  eng::Settings& store = eng::settings();
  const std::string stored = VXAdBackFillConfig::trim(store.getString(StoredKeys::kBackfillConfig, ""));
  // A blank answer from the server is treated as no change, not as a request to clear the
  // configuration.
  if (newConfig.empty()) newConfig = stored;
  if (newConfig.empty()) co_return;
  // The lines are laid over the build's defaults, not over the previously stored text, so a
  // picture whose key is missing from the new text keeps the build's address.
  VXAdBackFillConfig working = VXAdBackFillConfig::fromAdConfig(adConfig());
  working.apply(newConfig);
  // The whole trimmed text is compared, so a change in any line, even one that holds no picture
  // address, starts the downloads.
  hasNewConfig = newConfig != stored;
  if (!hasNewConfig) co_return;
  store.setString(StoredKeys::kBackfillConfig, newConfig);
  if (!working.BACKFILL_ICON_IMAGE_URL.empty())
    co_await DownloadTexture(working.BACKFILL_ICON_IMAGE_URL, "BACKFILL_ICON_IMAGE_URL");
  if (!working.BACKFILL_BANNER_IMAGE_URL.empty())
    co_await DownloadTexture(working.BACKFILL_BANNER_IMAGE_URL, "BACKFILL_BANNER_IMAGE_URL");
  if (!working.BACKFILL_INTERSTITIAL_IMAGE_URL.empty())
    co_await DownloadTexture(working.BACKFILL_INTERSTITIAL_IMAGE_URL, "BACKFILL_INTERSTITIAL_IMAGE_URL");
}

eng::Routine VXAdBackFill::DownloadTexture(std::string url, std::string fileName) {
  const std::shared_ptr<eng::HttpRequest> request = httpClient().get(url, downloadSettings(kMaxImageBytes));
  co_await request;
  if (!request->succeeded()) {
    if (request->error() == eng::HttpError::BadUrl)
      eng::log::warning("[VXAdBackFill] refusing the picture address " + url + ": " + request->errorMessage());
    co_return;
  }
  const std::filesystem::path folder = cacheFolder();
  if (folder.empty()) {
    eng::log::warning("[VXAdBackFill] no data folder: " + fileName + ".png is not cached");
    co_return;
  }
  const std::filesystem::path file = folder / (fileName + ".png");
  // The worker gets its own copies of the address and path, and the body is moved rather than
  // copied because it can be several megabytes. The request's body must not be read after this.
  auto task = BackgroundWork::current().run<std::string>(
      [bytes = std::move(request->bodyBuffer()), url, file] { return storePicture(bytes, url, file); });
  co_await task;
  // Two kinds of failure meet here: the text of an exception thrown in the worker, or else the
  // message storePicture returned. Both are empty on success.
  const std::string error = task->error().empty() ? task->result() : task->error();
  if (!error.empty()) eng::log::error("[VXAdBackFill] Download Texture Error: " + error);
}

eng::Routine VXAdBackFill::LoadPngToSprite(std::string fileName, eng::Ref<eng::Image> destination) {
  const std::filesystem::path folder = cacheFolder();
  if (folder.empty()) co_return;
  auto task = BackgroundWork::current().run<std::optional<Picture>>(
      [file = folder / fileName] { return readPicture(file); });
  co_await task;
  // This refers into the task, which the local shared pointer keeps alive until the routine ends.
  const std::optional<Picture>& picture = task->result();
  // A missing or unreadable file gives nullopt, and so does a worker that threw, since the result
  // then keeps its default. One test covers these cases, and the slot stays as it was.
  if (!picture || picture->width <= 0) co_return;
  auto texture = std::make_shared<eng::Texture2D>(picture->width, picture->height);
  texture->setPixels32(picture->pixels);
  texture->apply();
  texture->setName(fileName);
  // The slot is looked up only now, after the wait, and the texture is simply dropped when there
  // is none. White makes the transparent slot opaque and shows the picture untinted.
  if (eng::Image* image = destination.get()) {
    image->setSprite(eng::Sprite::create(texture, fileName));
    image->setColor(eng::Color::white());
  }
}

void VXAdBackFill::OpenBackFillBanner() {
  // The link comes from the build's ad configuration, so a downloaded text does not change where
  // the banner leads. A blank link makes the call do nothing.
  const std::string url = VXAdBackFillConfig::trim(adConfig().BACKFILL_GAME_URL);
  if (!url.empty()) eng::Application::openURL(url);
}
