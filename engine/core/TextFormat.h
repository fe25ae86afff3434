#pragma once
// Culture-invariant text conversions: '.' is the decimal point and ',' the group separator whatever
// the process locale says. Names follow the format strings the game's text uses: "N0", "N1", "F2",
// "{0:D2}", the default float text and "True"/"False".

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace eng::text {

// Rounding used by formatN and formatF: the binary value's exact decimal expansion, rounded half away
// from zero at the last kept decimal (0.125 F2 -> "0.13", 2.5 F0 -> "3", 2.345 F2 -> "2.35" because
// the double nearest 2.345 is 2.34500000000000019...). A result that is zero prints without a minus
// sign. NaN and infinities print "NaN", "Infinity", "-Infinity". `decimals` is clamped to [0, 100].

// Groups of three digits in the integer part: 1234.5 -> "1,235", -1234 -> "-1,234".
std::string formatN(double value, int decimals);
inline std::string formatN0(double value) { return formatN(value, 0); }
// Fixed point without grouping: formatF(1234.56, 1) -> "1234.6".
std::string formatF(double value, int decimals);

// At least `minDigits` digits (clamped to [0, 100]), zero-padded after the sign: (-5, 2) -> "-05".
std::string formatD(long long value, int minDigits);

// The shortest text that reads back as the same value, written in the style of the .NET default
// float text: plain digits while the decimal exponent X (value = d.ddd x 10^X) satisfies
// -5 < X < max(15, significant digits); otherwise "d.dddE+XX" / "d.dddE-XX" with at least two
// exponent digits. 1.0f -> "1", 1e-5f -> "1E-05", 1e15 -> "1E+15", -0.0 -> "-0", NaN -> "NaN",
// infinity -> "Infinity", "-Infinity".
std::string formatFloat(float value);
std::string formatDouble(double value);

std::string formatBool(bool value);  // "True" / "False"
// "true" / "false" in any case, with surrounding white space allowed.
std::optional<bool> parseBool(std::string_view text);

// Optional surrounding ASCII white space, an optional '+' or '-', then decimal digits only. Values out
// of range fail.
std::optional<int> parseInt(std::string_view text);
std::optional<long long> parseLong(std::string_view text);

// Optional surrounding ASCII white space, an optional sign, then decimal digits with an optional '.'
// fraction and 'e' exponent ("1.5", "-2", "1e3", ".5"), or "NaN" / "Infinity" in any case. No group
// separators, no hex. Values beyond the type's range (or so small they would read as zero) fail.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

// ASCII letters only; other bytes (including UTF-8 sequences) pass through unchanged.
std::string toUpperInvariant(std::string_view text);
std::string toLowerInvariant(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

// Removes white space from both ends: ASCII \t \n \v \f \r and space, plus the Unicode space
// separators and line/paragraph separators in UTF-8 (U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028,
// U+2029, U+202F, U+205F, U+3000).
std::string trim(std::string_view text);

// Every part between separators, empty ones included: "a,,b" -> {"a", "", "b"}, "" -> {""}.
std::vector<std::string> split(std::string_view text, char separator);

// Enum names both ways. Specialise EnumNames for an enum with its members in declaration order:
//
//   template <> struct eng::text::EnumNames<Fruit> {
//     static constexpr std::array entries{std::pair{Fruit::Apple, std::string_view("Apple")},
//                                         std::pair{Fruit::Pear, std::string_view("Pear")}};
//   };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::entries.size();
};

// The member's name; a value with no name gives its number ("7", "-1").
template <NamedEnum E>
std::string enumName(E value) {
  for (const auto& [member, name] : EnumNames<E>::entries)
    if (member == value) return std::string(name);
  using U = std::underlying_type_t<E>;
  if constexpr (std::is_signed_v<U>)
    return std::to_string(static_cast<long long>(value));
  else
    return std::to_string(static_cast<unsigned long long>(value));
}

// Member names only: numbers and names with surrounding white space do not parse.
template <NamedEnum E>
std::optional<E> enumParse(std::string_view name, bool ignoreCase = false) {
  for (const auto& [member, memberName] : EnumNames<E>::entries)
    if (ignoreCase ? equalsIgnoreCase(name, memberName) : name == memberName) return member;
  return std::nullopt;
}

// The named members in the order of EnumNames<E>::entries.
template <NamedEnum E>
constexpr auto enumValues() {
  constexpr auto& entries = EnumNames<E>::entries;
  std::array<E, entries.size()> out{};
  for (std::size_t i = 0; i < entries.size(); ++i) out[i] = entries[i].first;
  return out;
}

}  // namespace eng::text
