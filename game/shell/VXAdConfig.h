#pragma once
// The ad configuration of one store: house-ad texts, the banner switch, the side of the close-ads
// button and the ad unit ids of each network that needs them. The ads code always reads the Google
// Play store's record. A copy shares the same network array (AD_NETWORKS points at one list).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/TextFormat.h"

struct VXAdConfig {
  enum class VXCloseAdsButtonSide : std::int32_t { LEFT = 0, RIGHT = 1 };

  struct AdNetworkConfigType {
    // The key: the class name of the network that uses the entry ("VXAdNetwork_AdMob").
    std::string NETWORK_NAME;
    std::string APP_ID;
    std::string INTERSTITIAL_ID;
    std::string REWARDED_ID;
    std::string BANNER_ID;
    std::string APPOPEN_ID;
  };

  std::string BACKFILL_GAME_NAME;
  std::string BACKFILL_GAME_URL;
  std::string BACKFILL_INTERSTITIAL_IMAGE_URL;
  std::string BACKFILL_BANNER_IMAGE_URL;
  std::string BACKFILL_ICON_IMAGE_URL;
  bool SHOW_BANNER = true;
  VXCloseAdsButtonSide CLOSE_AD = VXCloseAdsButtonSide::LEFT;
  std::shared_ptr<std::vector<AdNetworkConfigType>> AD_NETWORKS = std::make_shared<std::vector<AdNetworkConfigType>>();

  // A copy of the first entry named `networkName` once trimmed (stored names compare as they are,
  // case-sensitive); an empty entry when none matches. A missing list is logged as an error.
  AdNetworkConfigType GetNetworkConfig(std::string_view networkName) const;
  // Replaces the first entry with the same NETWORK_NAME (untrimmed); nothing changes when none has it.
  void SetNetworkConfig(const AdNetworkConfigType& entry);
};

template <>
struct eng::text::EnumNames<VXAdConfig::VXCloseAdsButtonSide> {
  using E = VXAdConfig::VXCloseAdsButtonSide;
  static constexpr std::array entries{
      std::pair{E::LEFT, std::string_view("LEFT")},
      std::pair{E::RIGHT, std::string_view("RIGHT")},
  };
};
