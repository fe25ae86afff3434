#pragma once
// What interstitial, rewarded and app-open ads share: a one-time show that opens, stays on screen
// and closes (or fails to open), the screen events, and the load protocol. An ad is shown at most
// once; a second show fails to open. The ad is "on screen" between its opened and closed events, and
// the SDK's screen (AdScreen) draws a card for it meanwhile, with its close button.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/ads/AdError.h"
#include "sdk/ads/AdKind.h"
#include "sdk/ads/AdKindControls.h"
#include "sdk/ads/AdRequest.h"
#include "sdk/ads/AdValue.h"
#include "sdk/ads/ResponseInfo.h"
#include "sdk/ads/Reward.h"

namespace sdk::ads {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  eng::Event<> onAdFullScreenContentOpened;
  eng::Event<> onAdFullScreenContentClosed;
  eng::Event<AdError> onAdFullScreenContentFailed;
  eng::Event<AdValue> onAdPaid;
  eng::Event<> onAdImpressionRecorded;
  eng::Event<> onAdClicked;

  AdKind kind() const { return kind_; }
  const std::string& adUnitId() const { return adUnitId_; }
  // Not destroyed and never shown.
  bool canShowAd() const { return !destroyed_ && !shown_; }
  bool onScreen() const { return onScreen_; }
  bool destroyed() const { return destroyed_; }
  ResponseInfo responseInfo() const;
  // Releases the ad: no event is raised afterwards; an ad on screen leaves it without a close event.
  void destroy();
  // Ends the ad on screen as the player's close would (the reward first, when one is due).
  void close();
  // Real seconds since the ad opened (0 when it is not on screen).
  float secondsOnScreen() const;
  // A rewarded ad's reward is earned by a close from now on (always false for other kinds).
  bool rewardDue() const;
  // Real seconds the ad must stay on screen before its reward is earned.
  float rewardAfter() const { return showControls_.rewardAfter; }

 protected:
  FullScreenAd(AdKind kind, std::string adUnitId);
  // Shows the ad; `earned` is called before the close when the controls let the player earn it.
  void present(std::function<void(Reward)> earned);
  // Answers a load of `kind` after the controls' delay with an ad made by `make`, an error, or
  // neither.
  static void loadAs(AdKind kind, const std::string& adUnitId, std::function<std::shared_ptr<FullScreenAd>()> make,
                     std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)> done);

 private:
  void open();
  bool rewardDueAt(double now) const;

  AdKind kind_;
  std::string adUnitId_;
  AdKindControls showControls_;
  std::function<void(Reward)> earned_;
  bool shown_ = false;
  bool onScreen_ = false;
  double openedAt_ = 0;  // real seconds since start-up
  bool destroyed_ = false;
};

}  // namespace sdk::ads
