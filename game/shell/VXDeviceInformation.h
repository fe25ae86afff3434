#pragma once
// The device-information entry the loading scene writes to the log on a cold start: a title line, then
// one "name: value" line per property of this machine (power, model, graphics, system, processor,
// memory, feature support). It serves diagnosis only. The device's unique identifier is left out on
// purpose: a log is often shared, and nothing needs it.

#include <string>
#include <utility>
#include <vector>

class VXDeviceInformation {
 public:
  using Property = std::pair<std::string, std::string>;

  static std::vector<Property> collect();
  static std::string logText();
};
