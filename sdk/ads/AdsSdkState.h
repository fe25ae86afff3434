#pragma once
// The stand-in SDK's state for the running engine: controls, the record of calls, whether it has
// started, the full-screen ads on screen, the banner views, the SDK's screen and the app-state
// listeners. One per engine, so every test's
// engine starts with a fresh SDK.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/EngineSystem.h"
#include "sdk/ads/AdsSdkControls.h"
#include "sdk/ads/AdsSdkRecord.h"
#include "sdk/ads/AppState.h"

namespace sdk::ads {

class BannerView;
class FullScreenAd;

class AdsSdkState : public eng::EngineSystem {
 public:
  AdsSdkControls controls;
  AdsSdkRecord record;
  bool started = false;
  // Opened and not yet closed, oldest first.
  std::vector<std::weak_ptr<FullScreenAd>> onScreen;
  // Every banner view that was loaded, oldest first (the screen draws the one that shows).
  std::vector<std::weak_ptr<BannerView>> banners;
  // The object of the SDK's own screen (AdScreen), once made.
  eng::Ref<eng::GameObject> screen;
  eng::Event<AppState> appStateChanged;
};

}  // namespace sdk::ads
