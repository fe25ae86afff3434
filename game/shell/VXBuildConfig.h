#pragma once
// The build configuration: the target store, names, versions, the menu scene's name, links and the
// per-store records with their ad configurations. Its values are data (data/build_config.json, loaded
// through fromJson); nothing in the code chooses them.

#include <optional>
#include <string>
#include <string_view>

#include "game/shell/VXAdConfig.h"
#include "game/shell/VXPlatformTarget.h"

struct VXBuildConfig {
  struct GameConfigData {
    VXPlatformTarget BUILD_PLATFORM = VXPlatformTarget::ANDROID_GOOGLEPLAY;
    std::string COMPANY_NAME;
    std::string APPLICATION_NAME;
    std::string BUILD_VERSION;       // version text ("2.1.0")
    std::string MENU_SCENE;          // name of the menu scene
    std::string BUILD_CODE_VERSION;  // build number text ("145")
    std::string BUNDLE_ID;
    std::string PRIVACY_POLICY_URL;
    std::string MORE_GAMES_URL;
  };

  // One record type serves every store; the fields a store does not use stay empty. colorSpace is the
  // engine colour-space name; no run-time code reads it.
  struct StoreConfig {
    std::string colorSpace = "Linear";
    std::string BUNDLE_ID;
    std::string SKU;
    std::string APPID;
    std::string STEAM_ID;
    std::string LEADERBOARD;
    bool SPLIT_ANDROID_BINARY = false;
    std::string PRIVACY_POLICY_URL;
    std::string MORE_GAMES_URL;
    VXAdConfig AD_CONFIG;
  };

  GameConfigData GameConfig;
  StoreConfig iOS;
  StoreConfig GooglePlay;
  StoreConfig Amazon;
  StoreConfig MacOS;
  StoreConfig Steam;
  StoreConfig Standalone;
  StoreConfig EpicGames;
  StoreConfig MicrosoftStore;

  // A copy of GooglePlay.AD_CONFIG (sharing its network list).
  VXAdConfig GetAdConfig() const { return GooglePlay.AD_CONFIG; }

  // Reads the JSON form: {"GameConfig": {...}, "GooglePlay": {..., "AD_CONFIG": {..., "AD_NETWORKS":
  // [{...}]}}, ...}, keys named as the fields. Missing keys keep their defaults; a value of the wrong
  // type, an unknown platform or side name, or text that is not JSON fails (nullopt, with `error`
  // saying where).
  static std::optional<VXBuildConfig> fromJson(std::string_view json, std::string* error = nullptr);
};
