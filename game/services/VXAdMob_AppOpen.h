#pragma once
// The app-open ad: loaded once the advertising SDK has started, shown whenever the app returns to the
// foreground while a fresh one (under 4 hours old, by the local clock) is held, reloaded after every
// close. It ignores the scene, the pause state and other ads on screen, and pauses nothing.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "sdk/ads/AppOpenAd.h"
#include "sdk/ads/AppState.h"

class VXAdMob_AppOpen : public eng::Behaviour {
 public:
  using Clock = std::chrono::system_clock;

  std::string _adUnitId = "unused";
  Clock::duration TIMEOUT = std::chrono::hours(4);
  Clock::time_point _expireTime{};
  std::shared_ptr<sdk::ads::AppOpenAd> _appOpenAd;
  // The local clock; tests step it.
  std::function<Clock::time_point()> now = [] { return Clock::now(); };

  void LoadAd();
  void DestroyAd();
  void ShowAd();
  void LogResponseInfo();
  void OnAppStateChanged(sdk::ads::AppState state);
  void RegisterEventHandlers(const std::shared_ptr<sdk::ads::AppOpenAd>& ad);

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  eng::EventToken appStateToken_ = 0;
  bool subscribed_ = false;
};
