#pragma once
// How the stand-in answers for one ad format. Delays are real seconds (the engine's real or stepped
// clock); every answer arrives in a later frame on the main thread.

#include <string>

namespace sdk::ads {

struct AdKindControls {
  enum class LoadAnswer { Ad, Error, Nothing };

  LoadAnswer load = LoadAnswer::Ad;  // Nothing: the load callback gets neither an ad nor an error
  float loadDelay = 0;
  std::string loadErrorMessage = "No fill.";  // the message of a LoadAnswer::Error
  bool failToShow = false;                    // full-screen: the ad fails to open; banner: show() throws
  float showDelay = 0;                        // from show() to opened (or failed to open)
  // Seconds on screen before the ad closes itself; below 0 it stays until AdsSdk::closeFullScreenAd.
  float autoClose = 1;
  bool earnReward = true;  // rewarded: the reward is earned just before the close ...
  float rewardAfter = 0;   // ... once the ad has been on screen this many real seconds
  bool canShow = true;     // the app-open ad's can-show test
};

}  // namespace sdk::ads
