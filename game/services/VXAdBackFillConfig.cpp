/*
 * Turns the house ad's configuration text into five strings and back, with one key table serving
 * both directions. apply cuts the text at line feeds and hands each line that is not blank to
 * applyLine, which picks the field by key name and stores the trimmed value. A field that no line
 * names keeps what it held, so apply lays downloaded text over the values fromAdConfig or an
 * earlier apply put there.
 */
#include "game/services/VXAdBackFillConfig.h"

#include <array>
#include <utility>

namespace {

using Member = std::string VXAdBackFillConfig::*;

// The order matters twice: applyLine takes the first name that matches, and toText writes in this
// order. No name here contains another, so the match order decides just for a line that holds two
// names.
constexpr std::array<std::pair<std::string_view, Member>, 5> kKeys{{
    {"BACKFILL_GAME_NAME", &VXAdBackFillConfig::BACKFILL_GAME_NAME},
    {"BACKFILL_GAME_URL", &VXAdBackFillConfig::BACKFILL_GAME_URL},
    {"BACKFILL_ICON_IMAGE_URL", &VXAdBackFillConfig::BACKFILL_ICON_IMAGE_URL},
    {"BACKFILL_BANNER_IMAGE_URL", &VXAdBackFillConfig::BACKFILL_BANNER_IMAGE_URL},
    {"BACKFILL_INTERSTITIAL_IMAGE_URL", &VXAdBackFillConfig::BACKFILL_INTERSTITIAL_IMAGE_URL},
}};

void applyLine(VXAdBackFillConfig& config, std::string_view line) {
  const auto firstBar = line.find('|');
  if (firstBar == std::string_view::npos) return;  // a key without a value part
  // A second bar ends the value and the rest is dropped. For "BACKFILL_GAME_NAME|Foo|x" the bars
  // are at 18 and 22, so the value starts at 19 and is 22 - 18 - 1 = 3 characters long.
  const auto secondBar = line.find('|', firstBar + 1);
  const std::string_view value = line.substr(firstBar + 1, secondBar == std::string_view::npos
                                                               ? std::string_view::npos
                                                               : secondBar - firstBar - 1);
  for (const auto& [name, member] : kKeys) {
    if (line.find(name) == std::string_view::npos) continue;
    config.*member = VXAdBackFillConfig::trim(value);
    return;
  }
}

}  // namespace

VXAdBackFillConfig VXAdBackFillConfig::fromAdConfig(const VXAdConfig& config) {
  // The values are matched to the fields by position. All are strings, so reordering the fields
  // without this list would still compile and swap their contents.
  return {config.BACKFILL_GAME_NAME, config.BACKFILL_GAME_URL, config.BACKFILL_ICON_IMAGE_URL,
          config.BACKFILL_BANNER_IMAGE_URL, config.BACKFILL_INTERSTITIAL_IMAGE_URL};
}

void VXAdBackFillConfig::apply(std::string_view text) {
  std::size_t start = 0;
  // start may equal the size: for "A|1\n" it becomes 4 after the first line, the rest is an empty
  // line that is skipped, and the missing line feed ends the loop.
  while (start <= text.size()) {
    const auto end = text.find('\n', start);
    const std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!trim(line).empty()) applyLine(*this, line);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

std::string VXAdBackFillConfig::toText() const {
  std::string text;
  for (const auto& [name, member] : kKeys) {
    text.append(name);
    text.push_back('|');
    text.append(this->*member);
    text.push_back('\n');
  }
  return text;
}

std::string VXAdBackFillConfig::trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\v\f";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(blanks);
  return std::string(text.substr(first, last - first + 1));
}
