#pragma once
// One country of the flag picker, as the scene's flag list gives it.

#include <string>

struct FlagJson {
  std::string abrev;    // country code, upper case ("BR", "UN")
  std::string country;  // display name
};
