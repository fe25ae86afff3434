/*
 * Reads and writes the house-ad text, one KEY|value pair per line, and checks that text and the
 * server setting before they are used. Reading overlays the named fields on the values already
 * present, so a caller starts from defaults and applies a text on top. Reading and writing share
 * one key table, which keeps the two in step. The checks report a reason through an optional
 * pointer, which may be null.
 */
#include "game/services/VXAdBackFillConfig.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

namespace {

using Member = std::string VXAdBackFillConfig::*;

// The order here is both the order of the lines written and the order in which keys are tried when
// reading.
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
  const auto secondBar = line.find('|', firstBar + 1);
  // The value lies between the first two bars, or runs to the end of the line without a second
  // one: "BACKFILL_GAME_NAME| Sky |x" gives "Sky" after trimming.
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
  // The values are matched by position, so their order must follow the order of the struct's
  // fields.
  return {config.BACKFILL_GAME_NAME, config.BACKFILL_GAME_URL, config.BACKFILL_ICON_IMAGE_URL,
          config.BACKFILL_BANNER_IMAGE_URL, config.BACKFILL_INTERSTITIAL_IMAGE_URL};
}

void VXAdBackFillConfig::apply(std::string_view text) {
  std::size_t start = 0;
  // The start may equal the size: after a final newline, substr yields an empty line, which is
  // skipped, and the loop ends. A "\r" left before the newline is trimmed off with the value.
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

namespace {

// The length of the UTF-8 sequence at `text[i]`, 0 when it is not a well-formed one (overlong forms,
// surrogates and code points above U+10FFFF included).
std::size_t sequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint32_t min = 0;
  std::uint32_t code = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, min = 0x80, code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, min = 0x800, code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, min = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused before its missing bytes would be read.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  // The minimum catches overlong forms: C0 AF decodes to 0x2F, below the 0x80 that two bytes must
  // reach.
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

bool VXAdBackFillConfig::isAcceptableText(std::string_view text, std::string* why) {
  for (std::size_t i = 0; i < text.size();) {
    // NUL needs its own test because it is a well-formed one-byte sequence and would pass the
    // check below.
    if (text[i] == '\0') {
      if (why) *why = "it holds a NUL byte at offset " + std::to_string(i);
      return false;
    }
    const std::size_t length = sequenceLength(text, i);
    if (length == 0) {
      if (why) *why = "it is not valid UTF-8 at offset " + std::to_string(i);
      return false;
    }
    i += length;
  }
  return true;
}

std::string VXAdBackFillConfig::serverBase(std::string_view setting, std::string* why) {
  const std::string address = trim(setting);
  const auto refuse = [&](const std::string& reason) {
    if (why) *why = reason;
    return std::string();
  };
  // An unset address is not an error: the result is empty and the reason stays untouched, which
  // lets the caller tell it from a refusal.
  if (address.empty()) return {};
  // Without the unsigned cast, bytes from 0x80 up could be negative and wrongly count as control
  // characters.
  for (const char c : address)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return refuse("it holds a blank or a control character");
  constexpr std::string_view kScheme = "https://";
  if (address.size() < kScheme.size() ||
      !std::equal(kScheme.begin(), kScheme.end(), address.begin(),
                  [](char a, char b) { return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b))); }))
    return refuse("only https addresses are allowed");
  const std::size_t hostStart = kScheme.size();
  const std::size_t hostEnd = address.find('/', hostStart);
  const std::string_view authority = std::string_view(address).substr(
      hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
  // A leading colon means a port without a host, as in ":443".
  if (authority.empty() || authority.front() == ':') return refuse("it names no host");
  if (authority.find('@') != std::string_view::npos) return refuse("it holds a user name");
  if (address.find_first_of("?#\\") != std::string::npos) return refuse("it holds a query, a fragment or a backslash");
  return address.back() == '/' ? address : address + "/";
}
