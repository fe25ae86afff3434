#pragma once
// The house ad's content as the configuration text carries it: one "KEY|value" line per item,
// separated by line feeds. Downloaded text is read defensively: unknown lines, lines without a bar
// and blank lines change nothing.

#include <string>
#include <string_view>

#include "game/shell/VXAdConfig.h"

struct VXAdBackFillConfig {
  std::string BACKFILL_GAME_NAME;
  std::string BACKFILL_GAME_URL;
  std::string BACKFILL_ICON_IMAGE_URL;
  std::string BACKFILL_BANNER_IMAGE_URL;
  std::string BACKFILL_INTERSTITIAL_IMAGE_URL;

  static VXAdBackFillConfig fromAdConfig(const VXAdConfig& config);

  // Each line belongs to the first key, in declaration order, whose name it contains; its value is
  // the text between the first and the second bar, trimmed. A later line for a key wins.
  void apply(std::string_view text);
  // The five lines in declaration order, each ending in a line feed.
  std::string toText() const;

  // Without surrounding blanks (spaces, tabs, carriage returns, line feeds).
  static std::string trim(std::string_view text);

  // What a configuration text may hold: valid UTF-8 without NUL bytes (the settings store could not
  // keep anything else unchanged). False, with the reason in `why`, otherwise.
  static bool isAcceptableText(std::string_view text, std::string* why = nullptr);
  // The house-ad server setting as a base address that ends in "/" (one is added when missing):
  // https, a host, no user name, query or fragment, no blanks or control characters. Empty, with the
  // reason in `why`, when it is refused; empty without a reason when the setting is blank.
  static std::string serverBase(std::string_view setting, std::string* why = nullptr);
};
