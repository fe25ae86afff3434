#pragma once
// Options every later request carries.

#include <string>
#include <vector>

namespace sdk::ads {

struct RequestConfiguration {
  // Devices that receive test ads only.
  std::vector<std::string> testDeviceIds;
};

}  // namespace sdk::ads
