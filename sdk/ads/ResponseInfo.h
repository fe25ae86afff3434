#pragma once
// Which source filled an ad.

#include <string>

namespace sdk::ads {

struct ResponseInfo {
  std::string responseId;
  std::string adapterClassName;
};

}  // namespace sdk::ads
