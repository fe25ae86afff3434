#pragma once
// The reward a rewarded ad pays once the player has watched it.

#include <string>

namespace sdk::ads {

struct Reward {
  std::string type;
  double amount = 0;
};

}  // namespace sdk::ads
