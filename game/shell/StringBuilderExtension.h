#pragma once
// Appends numbers to a text buffer digit by digit, without intermediate strings, for readouts that
// change every frame. The builder is a std::string; every Concat returns it.
//
// Integers stand right-aligned in a field of pad_amount characters filled with pad_char (the field
// grows to fit every digit); a negative value's "-" comes before the field. Floats: the integer part
// so padded, ".", then exactly decimal_places digits, rounded half away from zero as a whole (2.999
// with two places gives 3.00, -0.5 with one place gives -0.5, -0.001 with two places gives 0.00).

#include <cstdint>
#include <string>

class StringBuilderExtension {
 public:
  static constexpr const char* ms_digits = "0123456789ABCDEF";
  static constexpr int ms_default_decimal_places = 5;
  static constexpr char ms_default_pad_char = '0';

  // `base` 2..16 (others are clamped).
  static std::string& Concat(std::string& builder, std::uint32_t value, int pad_amount = 0,
                             char pad_char = ms_default_pad_char, int base = 10);
  static std::string& Concat(std::string& builder, std::int32_t value, int pad_amount = 0,
                             char pad_char = ms_default_pad_char, int base = 10);
  static std::string& Concat(std::string& builder, float value, int decimal_places = ms_default_decimal_places,
                             int pad_amount = 0, char pad_char = ms_default_pad_char);

  // Overwrites the whole buffer with blanks and leaves the builder empty (capacity kept).
  static std::string& Clear(std::string& builder);

 private:
  static void appendDigits(std::string& builder, std::uint64_t value, int pad_amount, char pad_char, int base);
};
