#pragma once
// Why a consent update or a form did not succeed.

#include <string>

namespace sdk::consent {

struct FormError {
  int code = 0;
  std::string message;
};

}  // namespace sdk::consent
