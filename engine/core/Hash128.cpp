/*
 * Hashes raw bytes with XXH3-128 and converts the two 64-bit halves to and from fixed-width hex,
 * so parsing the text form gives back an equal value.
 */
#include "engine/core/Hash128.h"

#include <xxhash.h>

namespace eng {

Hash128 Hash128::compute(std::string_view text) {
  XXH128_hash_t h = XXH3_128bits(text.data(), text.size());
  return Hash128{h.high64, h.low64};
}

std::string Hash128::toString() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(32, '0');
  // Step i takes the nibble i places up from the low end, so with i = 0 the lowest four bits of
  // each half land in characters 15 and 31.
  for (int i = 0; i < 16; ++i) {
    out[static_cast<std::size_t>(15 - i)] = kDigits[(high >> (4 * i)) & 0xF];
    out[static_cast<std::size_t>(31 - i)] = kDigits[(low >> (4 * i)) & 0xF];
  }
  return out;
}

std::optional<Hash128> Hash128::parse(std::string_view text) {
  if (text.size() != 32) return std::nullopt;
  std::uint64_t halves[2] = {0, 0};
  for (std::size_t i = 0; i < 32; ++i) {
    char c = text[i];
    unsigned digit;
    if (c >= '0' && c <= '9')
      digit = static_cast<unsigned>(c - '0');
    else if (c >= 'a' && c <= 'f')
      digit = static_cast<unsigned>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      digit = static_cast<unsigned>(c - 'A' + 10);
    else
      return std::nullopt;
    // Characters 0 to 15 build the high half and 16 to 31 the low one.
    std::uint64_t& half = halves[i / 16];
    half = (half << 4) | digit;
  }
  return Hash128{halves[0], halves[1]};
}

}  // namespace eng
