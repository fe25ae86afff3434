/*
 * Appends integers and floats to a string with padding. Integers and ordinary floats both end in
 * appendDigits: the float overload scales to a whole number and splits it into integer part and
 * fraction. It falls back to the text formatter for non-finite values and where 64 bits may not
 * suffice.
 */
#include "game/shell/StringBuilderExtension.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TextFormat.h"

void StringBuilderExtension::appendDigits(std::string& builder, std::uint64_t value, int pad_amount, char pad_char,
                                          int base) {
  const auto b = static_cast<std::uint64_t>(std::clamp(base, 2, 16));
  int digits = 1;
  for (std::uint64_t v = value / b; v > 0; v /= b) ++digits;
  const int width = std::max(pad_amount, digits);
  // Fills the whole width with padding, then overwrites it from the right: 42 with width 5 and '0'
  // gives "00042". Zero still has one digit, and a number wider than pad_amount is not cut.
  builder.append(static_cast<std::size_t>(width), pad_char);
  std::size_t at = builder.size();
  for (int i = 0; i < digits; ++i) {
    builder[--at] = ms_digits[value % b];
    value /= b;
  }
}

std::string& StringBuilderExtension::Concat(std::string& builder, std::uint32_t value, int pad_amount, char pad_char,
                                            int base) {
  appendDigits(builder, value, pad_amount, pad_char, base);
  return builder;
}

std::string& StringBuilderExtension::Concat(std::string& builder, std::int32_t value, int pad_amount, char pad_char,
                                            int base) {
  // The magnitude in 64 bits also holds that of the most negative value.
  const std::int64_t wide = value;
  // The sign precedes the padding and is not counted in the width: -42 with width 5 and '0' gives
  // "-00042".
  if (wide < 0) builder.push_back('-');
  appendDigits(builder, static_cast<std::uint64_t>(wide < 0 ? -wide : wide), pad_amount, pad_char, base);
  return builder;
}

std::string& StringBuilderExtension::Concat(std::string& builder, float value, int decimal_places, int pad_amount,
                                            char pad_char) {
  if (!std::isfinite(value)) {
    builder += eng::text::formatFloat(value);
    return builder;
  }
  const int places = std::max(decimal_places, 0);
  const double magnitude = std::fabs(static_cast<double>(value));
  // Rounding the whole scaled value carries a fraction that rounds up into the integer part.
  const double scaled = places <= 18 ? std::round(magnitude * std::pow(10.0, places)) : HUGE_VAL;
  // More than 18 places makes scaled HUGE_VAL, so that case ends up here too. Past this branch
  // both the cast and unit fit in 64 bits.
  if (scaled >= 9.0e18) {
    // Too many digits for 64 bits: the exact decimal text, then the integer part padded.
    const std::string exact = eng::text::formatF(magnitude, places);
    const std::size_t point = exact.find('.');
    const std::string whole = exact.substr(0, point);
    if (value < 0 && exact.find_first_not_of("0.") != std::string::npos) builder.push_back('-');
    if (static_cast<int>(whole.size()) < pad_amount)
      builder.append(static_cast<std::size_t>(pad_amount) - whole.size(), pad_char);
    builder += exact;
    return builder;
  }
  std::uint64_t unit = 1;
  for (int i = 0; i < places; ++i) unit *= 10;
  const auto total = static_cast<std::uint64_t>(scaled);
  // The sign is decided after rounding: -0.001 with 2 places gives total 0 and prints "0.00".
  if (value < 0 && total != 0) builder.push_back('-');
  // 1.996 with 2 places has total 200 and unit 100, hence 2 and 0, printed as "2.00".
  appendDigits(builder, total / unit, pad_amount, pad_char, 10);
  if (places > 0) {
    builder.push_back('.');
    // Zero padding keeps the place value: total 305 with 2 places leaves 5, which must print as
    // "05" to give "3.05".
    appendDigits(builder, total % unit, places, '0', 10);
  }
  return builder;
}

std::string& StringBuilderExtension::Clear(std::string& builder) {
  builder.clear();
  // Overwrites the old characters with blanks up to the capacity, without reallocating, before the
  // length drops to 0 again.
  builder.append(builder.capacity(), ' ');
  builder.clear();
  return builder;
}
