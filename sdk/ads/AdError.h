#pragma once
// Why a load, a show or a start did not succeed.

#include <string>

namespace sdk::ads {

struct AdError {
  int code = 0;
  std::string message;
};

}  // namespace sdk::ads
