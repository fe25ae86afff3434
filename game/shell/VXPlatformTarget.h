/*
 * Defines the build targets as fixed integers and specializes the engine's EnumNames template to
 * pair each one with its exact spelling as text.
 */
#pragma once
// The store and platform a build is made for. The member names are used as text (house-ad folder,
// store-specific button names, support-mail subject).

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/TextFormat.h"

// The numbers are written out, so reordering the members doesn't change their values.
enum class VXPlatformTarget : std::int32_t {
  ANDROID_AMAZON = 0,
  ANDROID_GOOGLEPLAY = 1,
  IOS_APPSTORE = 2,
  MACOS_APPSTORE = 3,
  MACOS_STEAM = 4,
  WINDOWS_STEAM = 5,
  WINDOWS_STORE = 6,
  WINDOWS_EPIC = 7,
  WINDOWS_STANDALONE = 8,
};

template <>
struct eng::text::EnumNames<VXPlatformTarget> {
  using E = VXPlatformTarget;
  // This table is separate from the enum: a new member needs a row here too. The array takes its
  // length from the list, and the views point at string literals, so they stay valid.
  static constexpr std::array entries{
      std::pair{E::ANDROID_AMAZON, std::string_view("ANDROID_AMAZON")},
      std::pair{E::ANDROID_GOOGLEPLAY, std::string_view("ANDROID_GOOGLEPLAY")},
      std::pair{E::IOS_APPSTORE, std::string_view("IOS_APPSTORE")},
      std::pair{E::MACOS_APPSTORE, std::string_view("MACOS_APPSTORE")},
      std::pair{E::MACOS_STEAM, std::string_view("MACOS_STEAM")},
      std::pair{E::WINDOWS_STEAM, std::string_view("WINDOWS_STEAM")},
      std::pair{E::WINDOWS_STORE, std::string_view("WINDOWS_STORE")},
      std::pair{E::WINDOWS_EPIC, std::string_view("WINDOWS_EPIC")},
      std::pair{E::WINDOWS_STANDALONE, std::string_view("WINDOWS_STANDALONE")},
  };
};
