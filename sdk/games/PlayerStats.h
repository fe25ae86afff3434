#pragma once
// The service's statistics of the local player; probabilities and the percentile are 0..1.

namespace sdk::games {

struct PlayerStats {
  float spendProbability = 0;
  float spendPercentile = 0;
  float churnProbability = 0;
  float highSpenderProbability = 0;
  float totalSpendNext28Days = 0;
};

}  // namespace sdk::games
