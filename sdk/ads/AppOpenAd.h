#pragma once
// A full-screen ad shown when the app comes back to the foreground. Its can-show test also follows
// the controls (canShow), so tests can make a loaded ad refuse.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/FullScreenAd.h"

namespace sdk::ads {

class AppOpenAd : public FullScreenAd {
 public:
  explicit AppOpenAd(std::string adUnitId) : FullScreenAd(AdKind::AppOpen, std::move(adUnitId)) {}

  static void load(const std::string& adUnitId, const AdRequest& request,
                   std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)> done);
  bool canShow() const;
  void show() { present(nullptr); }
};

}  // namespace sdk::ads
