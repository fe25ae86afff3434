#pragma once
// What the stand-in SDK draws over the app, as a real one draws its ads: a full-screen card for the
// newest full-screen ad on screen (it names the SDK, the ad kind and the ad unit, counts down a
// rewarded ad's reward, and has the close button the player presses), and a strip for a banner view
// that shows, at the top, as high as the banner. It is a view of the SDK's state, refreshed every
// frame, on a canvas of the persistent scene above everything the app draws.
//
// The screen is made the first time an ad opens or a banner shows, and lives with the engine.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ads/AdKind.h"

namespace sdk::ads {

class AdScreen : public eng::Behaviour {
 public:
  // Object names of what a script may press or look for.
  static constexpr const char* kObjectName = "AdsSdkScreen";
  static constexpr const char* kCloseButton = "AdsSdkClose";
  static constexpr const char* kCard = "AdsSdkCard";
  static constexpr const char* kBanner = "AdsSdkBanner";
  // Above every canvas of the app (the game's own ad canvases included).
  static constexpr int kSortingOrder = 5000;

  // The running engine's screen, made on first use.
  static AdScreen& ensure();
  // The screen when one was made; never makes it.
  static AdScreen* existing();

  // The player's name for an ad kind ("Interstitial", "Rewarded", "Banner", "App open").
  static std::string kindName(AdKind kind);

  void update() override;
  // Brings the card and the strip up to date with the SDK's state now.
  void refresh();

  // What the card shows now (empty texts while no full-screen ad shows).
  bool cardShown() const;
  std::string cardKind() const;
  std::string cardCountdown() const;
  bool bannerShown() const;
  // The strip's height in canvas units.
  float bannerHeight() const;

  std::string typeName() const override { return "AdScreen"; }

 private:
  void build();

  eng::Ref<eng::GameObject> card_;
  eng::Ref<eng::Text> kind_;
  eng::Ref<eng::Text> unit_;
  eng::Ref<eng::Text> countdown_;
  eng::Ref<eng::RectTransform> banner_;
  eng::Ref<eng::Text> bannerText_;
};

}  // namespace sdk::ads
