#pragma once
// The answer to the SDK's start: each mediation adapter's name and whether it is ready.

#include <map>
#include <string>

namespace sdk::ads {

struct InitializationStatus {
  std::map<std::string, bool> adapters;
};

}  // namespace sdk::ads
