/*
 * Two in-place byte steps and their two compositions, each refusing a string below the minimum
 * length.
 */
#include "game/shell/AssetBundleScrambler.h"

#include <utility>

bool AssetBundleScrambler::xorStep(std::string& bytes) {
  if (!canScramble(bytes)) return false;
  for (std::size_t i = 0; i < kSpan; ++i) bytes[i] = static_cast<char>(static_cast<std::uint8_t>(bytes[i]) ^ kMask);
  return true;
}

bool AssetBundleScrambler::swapStep(std::string& bytes) {
  if (!canScramble(bytes)) return false;
  const std::size_t last = bytes.size() - 1;
  for (std::size_t i = 0; i < kSpan; ++i) std::swap(bytes[i], bytes[last - i]);
  return true;
}

bool AssetBundleScrambler::scramble(std::string& bytes) { return swapStep(bytes) && xorStep(bytes); }

// The steps are undone in reverse order: the XOR touches only the head, whose bytes the swap then
// returns to the tail.
bool AssetBundleScrambler::unscramble(std::string& bytes) { return xorStep(bytes) && swapStep(bytes); }
