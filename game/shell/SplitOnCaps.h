#pragma once
// Inserts one blank at every camel-case word boundary: between a lower-case letter or a decimal digit
// and a following upper-case letter, and between two upper-case letters when a lower-case one follows
// ("HalfCubanEight" -> "Half Cuban Eight", "ABCDef" -> "ABC Def", "Loop2Go" -> "Loop2 Go").
// Letters are judged by Unicode category (UTF-8 input), for the Latin, Greek and Cyrillic scripts.

#include <string>
#include <string_view>

std::string splitOnCaps(std::string_view text);
