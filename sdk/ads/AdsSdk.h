#pragma once
// The stand-in advertising SDK's global calls: options, start-up, the mediation adapters' consent, and
// the controls and record tests use. Everything runs on the main thread: answers are delivered by
// routines on the engine's scheduler, never inside the call that asked for them.

#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/AdsSdkControls.h"
#include "sdk/ads/AdsSdkRecord.h"
#include "sdk/ads/AdsSdkState.h"
#include "sdk/ads/InitializationStatus.h"
#include "sdk/ads/RequestConfiguration.h"

namespace sdk::ads {

class AdsSdk {
 public:
  // Pause the SDK's own work while the app is in the background (a phone platform's option).
  static void setPauseOnBackground(bool pause);
  // Raise ad events on the engine's main thread; the stand-in always does.
  static void setRaiseEventsOnMainThread(bool mainThread);
  static void setRequestConfiguration(const RequestConfiguration& configuration);
  // Tells one mediation adapter about the user's consent ("gdpr.consent", "1", ...).
  static void setAdapterConsent(const std::string& adapter, const std::string& key, const std::string& value);
  // Starts the SDK. `done` gets the adapters' status, or null when the start failed.
  static void initialize(std::function<void(std::shared_ptr<const InitializationStatus>)> done);
  static bool started();

  // Closes the full-screen ad opened last, as the player's close button would. False when none shows.
  static bool closeFullScreenAd();
  static int fullScreenAdsOnScreen();

  static AdsSdkControls& controls();
  static const AdsSdkRecord& record();
  static AdsSdkState& state();
  // The state when the running engine has one; never creates it (for unsubscribing on the way out).
  static AdsSdkState* existingState();

  // Runs `fn` on the main thread after `realSeconds` of real time (at the earliest in a later frame
  // phase). Dropped when the engine shuts down first.
  static void post(float realSeconds, std::function<void()> fn);
};

}  // namespace sdk::ads
