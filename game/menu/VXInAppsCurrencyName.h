#pragma once
// The reward a full-screen ad request carries: EMPTY asks for none (an interstitial); any other
// member names the reward of a rewarded ad.

enum class VXInAppsCurrencyName {
  EMPTY = 0,
  COINS = 1,
};
