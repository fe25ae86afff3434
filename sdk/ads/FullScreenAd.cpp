/*
 * Runs a full-screen ad's life: loadAs answers a load, present uses up the single show, open puts
 * the ad on screen and close ends it. Load and show delays go through AdsSdk::post, with the
 * controls copied at the call so later changes leave that step alone. The on-screen flag links the
 * parts: open sets it, and close and destroy clear it.
 */
#include "sdk/ads/FullScreenAd.h"

#include <utility>

#include "engine/core/Time.h"
#include "sdk/ads/AdScreen.h"
#include "sdk/ads/AdsSdk.h"

namespace sdk::ads {

FullScreenAd::FullScreenAd(AdKind kind, std::string adUnitId) : kind_(kind), adUnitId_(std::move(adUnitId)) {}

ResponseInfo FullScreenAd::responseInfo() const { return {"stand-in-" + adUnitId_, "StandInAdapter"}; }

void FullScreenAd::destroy() {
  destroyed_ = true;
  // Cleared before the refresh so that the screen no longer finds this ad showing.
  onScreen_ = false;
  if (AdScreen* screen = AdScreen::existing()) screen->refresh();
  onAdFullScreenContentOpened.removeAll();
  onAdFullScreenContentClosed.removeAll();
  onAdFullScreenContentFailed.removeAll();
  onAdPaid.removeAll();
  onAdImpressionRecorded.removeAll();
  onAdClicked.removeAll();
}

void FullScreenAd::present(std::function<void(Reward)> earned) {
  AdsSdkState& state = AdsSdk::state();
  std::weak_ptr<FullScreenAd> weak = weak_from_this();
  if (!canShowAd()) {
    AdsSdk::post(0, [weak] {
      if (auto ad = weak.lock()) ad->onAdFullScreenContentFailed.invoke({4, "The ad was already shown or destroyed."});
    });
    return;
  }
  // Set before the delay, so a second show is refused while the first is still waiting. An ad that
  // then fails to open stays used up.
  shown_ = true;
  ++state.record.shows[static_cast<int>(kind_)];
  showControls_ = state.controls[kind_];
  earned_ = std::move(earned);
  AdsSdk::post(showControls_.showDelay, [weak] {
    if (auto ad = weak.lock(); ad && !ad->destroyed_) ad->open();
  });
}

void FullScreenAd::open() {
  if (showControls_.failToShow) {
    onAdFullScreenContentFailed.invoke({5, "The ad could not be shown."});
    return;
  }
  onScreen_ = true;
  openedAt_ = eng::Time::realtimeAsDouble();
  AdsSdk::state().onScreen.push_back(weak_from_this());
  AdScreen::ensure().refresh();
  onAdFullScreenContentOpened.invoke();
  onAdImpressionRecorded.invoke();
  onAdPaid.invoke({1000, "USD"});
  // Zero still closes the ad, through a posted routine; only a negative value leaves it open until
  // something else closes it.
  if (showControls_.autoClose >= 0) {
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    AdsSdk::post(showControls_.autoClose, [weak] {
      if (auto ad = weak.lock()) ad->close();
    });
  }
}

void FullScreenAd::close() {
  if (!onScreen_) return;
  // Cleared first, so a close made from a listener, or a late auto-close, returns at once and the
  // reward is not paid twice.
  onScreen_ = false;
  // Listeners may drop the last owner of this ad.
  std::shared_ptr<FullScreenAd> keep = shared_from_this();
  if (earned_ && rewardDueAt(eng::Time::realtimeAsDouble())) earned_({"reward", 1});
  if (AdScreen* screen = AdScreen::existing()) screen->refresh();
  // The reward callback may have destroyed the ad, in which case no closed event follows.
  if (!destroyed_) onAdFullScreenContentClosed.invoke();
}

// Needs a callback, which interstitial and app-open ads never pass. With rewardAfter 1 and an ad
// opened at 10 s, a close at 10.99995 s still earns the reward, since 0.99995 is at least 0.9999.
bool FullScreenAd::rewardDueAt(double now) const {
  // A small slack: an auto-close timed to the reward must not miss it by a rounding error.
  return earned_ && showControls_.earnReward && now - openedAt_ >= showControls_.rewardAfter - 1e-4;
}

float FullScreenAd::secondsOnScreen() const {
  return onScreen_ ? static_cast<float>(eng::Time::realtimeAsDouble() - openedAt_) : 0.0f;
}

bool FullScreenAd::rewardDue() const { return onScreen_ && rewardDueAt(eng::Time::realtimeAsDouble()); }

void FullScreenAd::loadAs(AdKind kind, const std::string& adUnitId, std::function<std::shared_ptr<FullScreenAd>()> make,
                          std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)> done) {
  AdsSdkState& state = AdsSdk::state();
  state.record.loads[static_cast<int>(kind)].push_back(adUnitId);
  const AdKindControls controls = state.controls[kind];
  const bool started = state.started;
  AdsSdk::post(controls.loadDelay, [controls, started, adUnitId, make = std::move(make), done = std::move(done)] {
    // The checks run in order, so an empty id before the start reports error 1, not 2. The ad is
    // made only on success; without a callback none is made.
    if (!done) return;
    if (!started) return done(nullptr, AdError{1, "The SDK has not been started."});
    if (adUnitId.empty()) return done(nullptr, AdError{2, "Invalid ad unit id."});
    switch (controls.load) {
      case AdKindControls::LoadAnswer::Ad:
        return done(make(), std::nullopt);
      case AdKindControls::LoadAnswer::Error:
        return done(nullptr, AdError{3, controls.loadErrorMessage});
      case AdKindControls::LoadAnswer::Nothing:
        return done(nullptr, std::nullopt);
    }
  });
}

}  // namespace sdk::ads
