#pragma once
// A 128-bit content hash (XXH3-128): cache keys and change detection, not security.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct Hash128 {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  static Hash128 compute(std::string_view text);

  // 32 lower-case hex digits, high 64 bits first.
  std::string toString() const;
  // Exactly 32 hex digits (either case); anything else gives nullopt.
  static std::optional<Hash128> parse(std::string_view text);

  // Orders by high, then low: the same order as the hex text.
  friend auto operator<=>(const Hash128&, const Hash128&) = default;
};

}  // namespace eng

template <>
struct std::hash<eng::Hash128> {
  std::size_t operator()(const eng::Hash128& h) const noexcept {
    // Both halves are already well mixed; the odd multiplier keeps equal halves from cancelling.
    return static_cast<std::size_t>(h.low ^ (h.high * 0x9E3779B97F4A7C15ull));
  }
};
