#pragma once
// What a load asks for beyond the ad unit id. The game sends empty requests.

#include <string>
#include <vector>

namespace sdk::ads {

struct AdRequest {
  std::vector<std::string> keywords;
};

}  // namespace sdk::ads
