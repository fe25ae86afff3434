/*
 * Converts numbers, booleans and text to and from strings without consulting the locale.
 * Fixed-point output writes the exact decimal expansion first and then rounds and groups the
 * digits as text, while the default float text is rearranged from the shortest scientific form of
 * std::to_chars. The number parsers strip white space and the sign themselves, give the remaining
 * digits to std::from_chars and return nullopt unless it consumed all of them. Trimming for
 * general text works on UTF-8 byte sequences, a wider set than the ASCII white space the number
 * parsers accept. Nothing is kept between calls.
 */
#include "engine/core/TextFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace eng::text {
namespace {

constexpr int kMaxDecimals = 100;
constexpr int kMaxMinDigits = 100;

// Expects a NaN or an infinity; any other value would come out as an infinity. NaN is tested first
// because it compares false with everything and would fall through to "-Infinity".
std::string nonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

// Number of fractional decimal digits in the exact expansion of a finite `magnitude`: a double is
// m * 2^e with m odd, and 2^-k needs exactly k decimals.
int exactFractionDigits(double magnitude) {
  // Zero has no lowest set bit for the steps below to find.
  if (magnitude == 0.0) return 0;
  int exponent = 0;
  double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction * 2^exponent
  // Scaling the fraction, which lies in [0.5, 1), by 2^53 gives an exact integer, since a double
  // holds at most 53 significant bits.
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  // The power of two of the lowest set bit. For 0.125, frexp gives 0.5 and -2, the mantissa is
  // 2^52, and -2 - 53 + 52 = -3, so three decimals are exact. A result of zero or more means a
  // whole number.
  int lowestBit = exponent - 53 + std::countr_zero(mantissa);
  return lowestBit < 0 ? -lowestBit : 0;
}

// Expects digits only, so the sign must be added afterwards. The first group takes the one to
// three digits left over: "1234567" has lead 1 and becomes "1,234,567", while "123456" has
// remainder 0, which is turned into 3 so that no comma comes first.
void groupThousands(std::string& intDigits) {
  if (intDigits.size() <= 3) return;
  std::string grouped;
  grouped.reserve(intDigits.size() + intDigits.size() / 3);
  std::size_t lead = intDigits.size() % 3;
  if (lead == 0) lead = 3;
  grouped.append(intDigits, 0, lead);
  for (std::size_t i = lead; i < intDigits.size(); i += 3) {
    grouped.push_back(',');
    grouped.append(intDigits, i, 3);
  }
  intDigits = std::move(grouped);
}

// Rounds on decimal text rather than by scaling the value, because a multiplication by a power of
// ten could itself round and move a tie. The sign is left out until the end, so rounding works on
// the magnitude and is symmetric around zero.
std::string formatFixed(double value, int decimals, bool grouped) {
  if (!std::isfinite(value)) return nonFinite(value);
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  const double magnitude = std::fabs(value);
  // Exact digits: at most 309 before the point and 1074 after it.
  char buffer[1500];
  const int exactDigits = exactFractionDigits(magnitude);
  // Asking for exactly the digits the value has means to_chars does no rounding of its own. The
  // longest text fits the buffer, so the conversion cannot run out of space.
  auto written =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, exactDigits);
  std::string_view exact(buffer, static_cast<std::size_t>(written.ptr - buffer));
  // A whole number is written without a point, which leaves the fraction empty.
  std::size_t point = exact.find('.');
  std::string intDigits(exact.substr(0, point));
  std::string fracDigits(point == std::string_view::npos ? std::string_view{} : exact.substr(point + 1));

  const auto keep = static_cast<std::size_t>(decimals);
  // The first dropped digit decides alone: the expansion is exact, so '5' or more means at least
  // half. This must be read before the resize below cuts that digit off. With fewer digits than
  // asked for, nothing is dropped and zeros are appended: 1.5 with three decimals gives "1.500".
  bool roundUp = fracDigits.size() > keep && fracDigits[keep] >= '5';
  fracDigits.resize(keep, '0');
  // Integer and fraction digits are joined so that a carry can run across the point; intLength
  // remembers where the point belongs.
  std::string digits = intDigits + fracDigits;
  std::size_t intLength = intDigits.size();
  if (roundUp) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    // Every digit was a 9, so the number grows by one integer digit. 9.99 with one decimal has
    // digits "99", which turn to "00" and then "100"; intLength becomes 2 and the result is
    // "10.0".
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      ++intLength;
    } else {
      ++digits[i - 1];
    }
  }
  // Tested after rounding, so -0.004 with two decimals prints "0.00" and not "-0.00".
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  intDigits = digits.substr(0, intLength);
  // Grouping follows the carry, because rounding can create a new group: 999.5 with no decimals
  // becomes "1,000".
  if (grouped) groupThousands(intDigits);
  std::string out = (value < 0 && !zero) ? "-" : "";
  out += intDigits;
  if (keep > 0) {
    out += '.';
    out.append(digits, intLength, keep);
  }
  return out;
}

// `scientific` is to_chars' shortest scientific text: "-d.ddde+XX".
std::string renderShortest(std::string_view scientific) {
  // Taken from the text and not from a comparison with zero, so negative zero keeps its sign.
  bool negative = !scientific.empty() && scientific.front() == '-';
  if (negative) scientific.remove_prefix(1);
  std::size_t e = scientific.find('e');
  std::string digits;
  for (char c : scientific.substr(0, e))
    if (c != '.') digits.push_back(c);
  int exponent = 0;
  std::string_view expText = scientific.substr(e + 1);
  // std::from_chars accepts a leading minus but not a plus.
  if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

  const int count = static_cast<int>(digits.size());
  std::string out = negative ? "-" : "";
  // Decides between plain and exponent form. 1e15 has one digit, so the limit is 15 and it prints
  // "1E+15"; 1234567890123456 has sixteen digits and also exponent 15, so the limit is 16 and it
  // stays plain.
  if (exponent > -5 && exponent < std::max(15, count)) {
    // Value below one: 1.5e-04 gets three zeros after the point and prints "0.00015".
    if (exponent < 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    } else if (exponent + 1 >= count) {
      out += digits;
      out.append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
      out.append(digits, 0, static_cast<std::size_t>(exponent + 1));
      out += '.';
      out.append(digits, static_cast<std::size_t>(exponent + 1));
    }
    return out;
  }
  out += digits[0];
  if (count > 1) {
    out += '.';
    out.append(digits, 1);
  }
  out += exponent < 0 ? "E-" : "E+";
  int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

// Kept as a template so that a float is converted as a float. Widened to double first, 0.1f would
// print the many digits that tell it apart from neighbouring doubles.
template <class T>
std::string formatShortest(T value) {
  if (!std::isfinite(value)) return nonFinite(static_cast<double>(value));
  char buffer[64];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return renderShortest(std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)));
}

bool isAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Returns a view into the caller's text, so it is valid only as long as that text.
std::string_view trimAscii(std::string_view text) {
  while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isAsciiSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Parses the magnitude as unsigned long long and applies the sign last, which lets one routine
// cover the asymmetric range of each signed type.
template <class T>
std::optional<T> parseInteger(std::string_view text) {
  text = trimAscii(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Refuses empty text, a lone sign, a second sign, inner spaces and group separators before any
  // conversion.
  if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) return std::nullopt;
  unsigned long long magnitude = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // Digits too many for unsigned long long are reported through ec and fail here.
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  using Limits = std::numeric_limits<T>;
  const auto maxPositive = static_cast<unsigned long long>(Limits::max());
  if (!negative) {
    if (magnitude > maxPositive) return std::nullopt;
    return static_cast<T>(magnitude);
  }
  // |min| is max + 1 in two's complement.
  if (magnitude > maxPositive + 1) return std::nullopt;
  // For int, "-2147483648" has magnitude max + 1. It is returned directly because that magnitude
  // does not fit the type and could not be negated from it.
  if (magnitude == maxPositive + 1) return Limits::min();
  return static_cast<T>(-static_cast<T>(magnitude));
}

template <class T>
std::optional<T> parseFloating(std::string_view text) {
  text = trimAscii(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A sign before "nan" is accepted and has no effect.
  if (equalsIgnoreCase(text, "nan")) return std::numeric_limits<T>::quiet_NaN();
  if (equalsIgnoreCase(text, "infinity"))
    return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
  // from_chars would also take "inf", "nan(...)" and a second sign; only digits or '.' may start here.
  if (text.empty() || !(isDigit(text.front()) || text.front() == '.')) return std::nullopt;
  // Reads straight into T, so a float is rounded once and not first to double.
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // Catches values out of range, such as "1e999", and leftovers, such as "1.5x" or the dangling
  // "e" in "1e".
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return negative ? -value : value;
}

char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Length of the white-space character starting at `i`, 0 when there is none.
std::size_t whiteSpaceAt(std::string_view s, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const std::size_t left = s.size() - i;
  if (isAsciiSpace(s[i])) return 1;
  if (left >= 2 && byte(i) == 0xC2 && (byte(i + 1) == 0x85 || byte(i + 1) == 0xA0)) return 2;
  if (left < 3) return 0;
  const unsigned a = byte(i), b = byte(i + 1), c = byte(i + 2);
  if (a == 0xE1 && b == 0x9A && c == 0x80) return 3;  // U+1680
  if (a == 0xE2 && b == 0x80 && ((c >= 0x80 && c <= 0x8A) || c == 0xA8 || c == 0xA9 || c == 0xAF))
    return 3;                                         // U+2000..200A, 2028, 2029, 202F
  if (a == 0xE2 && b == 0x81 && c == 0x9F) return 3;  // U+205F
  if (a == 0xE3 && b == 0x80 && c == 0x80) return 3;  // U+3000
  return 0;
}

// Length of the white-space character ending just before `end`, 0 when there is none. No white-space
// sequence is a suffix of another, so the first match is the character.
std::size_t whiteSpaceBefore(std::string_view s, std::size_t end) {
  // Tries each possible start. The length must match exactly, because whiteSpaceAt looks at the
  // whole string and not just the part before `end`.
  for (std::size_t length = 1; length <= 3 && length <= end; ++length)
    if (whiteSpaceAt(s, end - length) == length) return length;
  return 0;
}

}  // namespace

std::string formatN(double value, int decimals) { return formatFixed(value, decimals, true); }
std::string formatF(double value, int decimals) { return formatFixed(value, decimals, false); }

std::string formatD(long long value, int minDigits) {
  // Through the unsigned magnitude so the most negative value has one.
  unsigned long long magnitude =
      value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  const auto width = static_cast<std::size_t>(std::clamp(minDigits, 0, kMaxMinDigits));
  std::string out = value < 0 ? "-" : "";
  // The sign does not count towards the width: -5 with two digits pads "5" to "05" and gives
  // "-05".
  if (digits.size() < width) out.append(width - digits.size(), '0');
  return out + digits;
}

std::string formatFloat(float value) { return formatShortest(value); }
std::string formatDouble(double value) { return formatShortest(value); }

std::string formatBool(bool value) { return value ? "True" : "False"; }

std::optional<bool> parseBool(std::string_view text) {
  // Uses the Unicode trim, so a no-break space around the word is accepted here though not by the
  // number parsers.
  std::string trimmed = trim(text);
  if (equalsIgnoreCase(trimmed, "true")) return true;
  if (equalsIgnoreCase(trimmed, "false")) return false;
  return std::nullopt;
}

std::optional<int> parseInt(std::string_view text) { return parseInteger<int>(text); }
std::optional<long long> parseLong(std::string_view text) { return parseInteger<long long>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseFloating<float>(text); }
std::optional<double> parseDouble(std::string_view text) { return parseFloating<double>(text); }

std::string toUpperInvariant(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), asciiUpper);
  return out;
}

std::string toLowerInvariant(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), asciiLower);
  return out;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  // The size test comes first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

std::string trim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t n = whiteSpaceAt(text, begin);
    if (n == 0) break;
    begin += n;
  }
  std::size_t end = text.size();
  // Text made only of white space has begin at the end already, so this loop is skipped and the
  // result is empty.
  while (end > begin) {
    std::size_t n = whiteSpaceBefore(text, end);
    if (n == 0 || end - n < begin) break;
    end -= n;
  }
  return std::string(text.substr(begin, end - begin));
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // Also reached when the text ends in a separator: start then equals the size, substr gives
      // an empty view, and "a," yields {"a", ""}.
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace eng::text
