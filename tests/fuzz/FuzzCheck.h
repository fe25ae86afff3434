#pragma once
// What every fuzz target shares: the input as bytes, and the check that turns a broken promise of a
// parser into a crash the fuzzer keeps. (FuzzInit.cpp, linked into every target, silences the log.)

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace balsa::fuzz {

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline void check(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

}  // namespace balsa::fuzz
