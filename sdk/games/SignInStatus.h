/*
 * Lists the outcomes of a sign-in and pairs each with its text through a specialisation of the
 * engine's EnumNames template.
 */
#pragma once
// The answer of the games service's own sign-in.

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/TextFormat.h"

namespace sdk::games {

enum class SignInStatus {
  Success,
  Canceled,
  NetworkError,
  InternalError,
  DeveloperError,
};

}  // namespace sdk::games

template <>
struct eng::text::EnumNames<sdk::games::SignInStatus> {
  using E = sdk::games::SignInStatus;
  // The array takes its length from this list, so a new enumerator compiles without a name until
  // its pair is added.
  static constexpr std::array entries{
      std::pair{E::Success, std::string_view("Success")},
      std::pair{E::Canceled, std::string_view("Canceled")},
      std::pair{E::NetworkError, std::string_view("NetworkError")},
      std::pair{E::InternalError, std::string_view("InternalError")},
      std::pair{E::DeveloperError, std::string_view("DeveloperError")},
  };
};
