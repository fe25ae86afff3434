#pragma once
// The program's own scrambler for asset bundles, shared by the bundle writer (apps/balsa-bundle) and
// the reader (VXAssetBundle), so both use the same constants. Two reversible steps on the file's
// bytes: the XOR step flips the kSpan leading bytes with kMask; the swap step exchanges the kSpan
// leading bytes with the kSpan trailing bytes in mirrored order (the first with the last, the second
// with the second-last, ...). Writing applies swap then XOR; reading undoes XOR then swap. A file
// must hold at least 2 × kSpan bytes, so head and tail never overlap.

#include <cstddef>
#include <cstdint>
#include <string>

class AssetBundleScrambler {
 public:
  static constexpr std::size_t kSpan = 64;
  static constexpr std::uint8_t kMask = 0xA7;

  static bool canScramble(const std::string& bytes) { return bytes.size() >= 2 * kSpan; }

  // In place; false (bytes untouched) when the file is too short.
  static bool xorStep(std::string& bytes);
  static bool swapStep(std::string& bytes);

  static bool scramble(std::string& bytes);
  static bool unscramble(std::string& bytes);
};
