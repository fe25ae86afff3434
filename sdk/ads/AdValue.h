#pragma once
// What an impression earned: micro-units of the currency.

#include <cstdint>
#include <string>

namespace sdk::ads {

struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
};

}  // namespace sdk::ads
