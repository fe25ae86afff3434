/*
 * Loads a banner after the configured delay and reports the result through its events. Showing and
 * hiding only flip a flag, which visible() combines with the loaded and destroyed flags, so either
 * may be called before the load answers.
 */
#include "sdk/ads/BannerView.h"

#include <stdexcept>
#include <utility>

#include "sdk/ads/AdScreen.h"
#include "sdk/ads/AdsSdk.h"

namespace sdk::ads {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position) {}

void BannerView::loadAd(const AdRequest& request) {
  (void)request;
  AdsSdkState& state = AdsSdk::state();
  state.record.loads[static_cast<int>(AdKind::Banner)].push_back(adUnitId_);
  std::erase_if(state.banners, [](const std::weak_ptr<BannerView>& v) { return v.expired(); });
  state.banners.push_back(weak_from_this());
  const AdKindControls controls = state.controls[AdKind::Banner];
  const bool started = state.started;
  // Held weakly, so a pending load does not keep the view alive; if its owners drop it first, no
  // event is raised.
  std::weak_ptr<BannerView> weak = weak_from_this();
  AdsSdk::post(controls.loadDelay, [weak, controls, started] {
    auto view = weak.lock();
    if (!view || view->destroyed_) return;
    if (!started) return view->onBannerAdLoadFailed.invoke({1, "The SDK has not been started."});
    if (view->adUnitId_.empty()) return view->onBannerAdLoadFailed.invoke({2, "Invalid ad unit id."});
    if (controls.load != AdKindControls::LoadAnswer::Ad)
      return view->onBannerAdLoadFailed.invoke({3, controls.loadErrorMessage});
    view->loaded_ = true;
    AdScreen::ensure();
    view->onBannerAdLoaded.invoke();
  });
}

void BannerView::show() {
  if (destroyed_) throw std::logic_error("the banner view was destroyed");
  AdsSdkState& state = AdsSdk::state();
  // Checked before anything changes: a failed show is not counted and leaves the visibility as it
  // was.
  if (state.controls[AdKind::Banner].failToShow) throw std::runtime_error("the banner view could not be shown");
  ++state.record.shows[static_cast<int>(AdKind::Banner)];
  visible_ = true;
}

void BannerView::hide() { visible_ = false; }

void BannerView::destroy() {
  // A pending load checks this flag and ends without marking the view loaded.
  destroyed_ = true;
  onBannerAdLoaded.removeAll();
  onBannerAdLoadFailed.removeAll();
}

}  // namespace sdk::ads
