/*
 * Fills a configuration from JSON text by looking up fixed sections and keys; unknown keys are
 * ignored. fromJson parses the text and passes the root to readGameConfig and readStore, which
 * descends to the ad settings and their network list. The readers write to their output only when
 * the key exists, so field defaults survive. A path such as "GooglePlay.AD_CONFIG" is handed down
 * with each level, so a BadValue thrown deep inside names the spot; the first one ends the whole
 * load.
 */
#include "game/shell/VXBuildConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

using nlohmann::json;

// Thrown with the path of the offending key; caught in fromJson.
struct BadValue : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Tells absent from wrong: a missing key gives null, while a parent that is no object throws. A
// key holding JSON null counts as present, so the typed readers reject it. The pointer leads into
// `object` and must not outlive it.
const json* member(const json& object, const char* key, const std::string& where) {
  if (!object.is_object()) throw BadValue(where + " is not an object");
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

void readText(const json& object, const char* key, std::string& out, const std::string& where) {
  const json* v = member(object, key, where);
  if (!v) return;
  if (!v->is_string()) throw BadValue(where + "." + key + " is not a string");
  out = v->get<std::string>();
}

void readFlag(const json& object, const char* key, bool& out, const std::string& where) {
  const json* v = member(object, key, where);
  if (!v) return;
  if (!v->is_boolean()) throw BadValue(where + "." + key + " is not true or false");
  out = v->get<bool>();
}

// Reads the name into an empty local first, so a missing key and an empty string both leave `out`
// as it was. Any other text must name a member: "LEFT" sets CLOSE_AD to LEFT, while "TOP" throws.
template <class E>
void readEnum(const json& object, const char* key, E& out, const std::string& where) {
  std::string name;
  readText(object, key, name, where);
  if (name.empty()) return;
  auto parsed = eng::text::enumParse<E>(name);
  if (!parsed) throw BadValue(where + "." + key + " has no member named \"" + name + "\"");
  out = *parsed;
}

void readNetworks(const json& object, VXAdConfig& config, const std::string& where) {
  const json* list = member(object, "AD_NETWORKS", where);
  if (!list) return;
  if (!list->is_array()) throw BadValue(where + ".AD_NETWORKS is not a list");
  // Entries go into a fresh list that replaces the old one only after the last has been read. A
  // list that is present but empty also replaces it.
  auto networks = std::make_shared<std::vector<VXAdConfig::AdNetworkConfigType>>();
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& entry = (*list)[i];
    // Indexes count from 0, so a numeric APP_ID in Google Play's second entry reports
    // "GooglePlay.AD_CONFIG.AD_NETWORKS[1].APP_ID is not a string".
    const std::string at = where + ".AD_NETWORKS[" + std::to_string(i) + "]";
    VXAdConfig::AdNetworkConfigType n;
    readText(entry, "NETWORK_NAME", n.NETWORK_NAME, at);
    readText(entry, "APP_ID", n.APP_ID, at);
    readText(entry, "INTERSTITIAL_ID", n.INTERSTITIAL_ID, at);
    readText(entry, "REWARDED_ID", n.REWARDED_ID, at);
    readText(entry, "BANNER_ID", n.BANNER_ID, at);
    readText(entry, "APPOPEN_ID", n.APPOPEN_ID, at);
    networks->push_back(std::move(n));
  }
  config.AD_NETWORKS = std::move(networks);
}

void readAdConfig(const json& object, VXAdConfig& config, const std::string& where) {
  readText(object, "BACKFILL_GAME_NAME", config.BACKFILL_GAME_NAME, where);
  readText(object, "BACKFILL_GAME_URL", config.BACKFILL_GAME_URL, where);
  readText(object, "BACKFILL_INTERSTITIAL_IMAGE_URL", config.BACKFILL_INTERSTITIAL_IMAGE_URL, where);
  readText(object, "BACKFILL_BANNER_IMAGE_URL", config.BACKFILL_BANNER_IMAGE_URL, where);
  readText(object, "BACKFILL_ICON_IMAGE_URL", config.BACKFILL_ICON_IMAGE_URL, where);
  readFlag(object, "SHOW_BANNER", config.SHOW_BANNER, where);
  readEnum(object, "CLOSE_AD", config.CLOSE_AD, where);
  readNetworks(object, config, where);
}

// A missing store section is no error: the record keeps its defaults, such as "Linear" for
// colorSpace.
void readStore(const json& root, const char* key, VXBuildConfig::StoreConfig& store) {
  const json* object = member(root, key, "the configuration");
  if (!object) return;
  const std::string where = key;
  readText(*object, "colorSpace", store.colorSpace, where);
  readText(*object, "BUNDLE_ID", store.BUNDLE_ID, where);
  readText(*object, "SKU", store.SKU, where);
  readText(*object, "APPID", store.APPID, where);
  readText(*object, "STEAM_ID", store.STEAM_ID, where);
  readText(*object, "LEADERBOARD", store.LEADERBOARD, where);
  readFlag(*object, "SPLIT_ANDROID_BINARY", store.SPLIT_ANDROID_BINARY, where);
  readText(*object, "PRIVACY_POLICY_URL", store.PRIVACY_POLICY_URL, where);
  readText(*object, "MORE_GAMES_URL", store.MORE_GAMES_URL, where);
  if (const json* ad = member(*object, "AD_CONFIG", where)) readAdConfig(*ad, store.AD_CONFIG, where + ".AD_CONFIG");
}

void readGameConfig(const json& root, VXBuildConfig::GameConfigData& game) {
  const json* object = member(root, "GameConfig", "the configuration");
  if (!object) return;
  const std::string where = "GameConfig";
  readEnum(*object, "BUILD_PLATFORM", game.BUILD_PLATFORM, where);
  readText(*object, "COMPANY_NAME", game.COMPANY_NAME, where);
  readText(*object, "APPLICATION_NAME", game.APPLICATION_NAME, where);
  readText(*object, "BUILD_VERSION", game.BUILD_VERSION, where);
  readText(*object, "MENU_SCENE", game.MENU_SCENE, where);
  readText(*object, "BUILD_CODE_VERSION", game.BUILD_CODE_VERSION, where);
  readText(*object, "BUNDLE_ID", game.BUNDLE_ID, where);
  readText(*object, "PRIVACY_POLICY_URL", game.PRIVACY_POLICY_URL, where);
  readText(*object, "MORE_GAMES_URL", game.MORE_GAMES_URL, where);
}

}  // namespace

std::optional<VXBuildConfig> VXBuildConfig::fromJson(std::string_view text, std::string* error) {
  try {
    const json root = json::parse(text);
    if (!root.is_object()) throw BadValue("the configuration is not an object");
    // The readers fill this local, so a failure halfway discards it and the caller never gets a
    // partly filled configuration.
    VXBuildConfig config;
    readGameConfig(root, config.GameConfig);
    readStore(root, "iOS", config.iOS);
    readStore(root, "GooglePlay", config.GooglePlay);
    readStore(root, "Amazon", config.Amazon);
    readStore(root, "MacOS", config.MacOS);
    readStore(root, "Steam", config.Steam);
    readStore(root, "Standalone", config.Standalone);
    readStore(root, "EpicGames", config.EpicGames);
    readStore(root, "MicrosoftStore", config.MicrosoftStore);
    return config;
  } catch (const std::exception& e) {
    // Syntax errors from the JSON parser arrive here too, as they also derive from std::exception.
    if (error) *error = e.what();
    return std::nullopt;
  }
}
