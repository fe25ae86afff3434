// The asset bundle as the game reads it from the streaming-assets folder: unscrambled, checked and
// parsed, then every asset loaded. A bundle's hash is checked before anything else, so random bytes
// rarely get past it: inputs whose first byte is odd are taken as the bundle's body instead, and the
// target seals them with their hash (and scrambles them) the way the bundle writer does.

#include <string>

#include "engine/core/Hash128.h"
#include "game/shell/AssetBundle.h"
#include "game/shell/AssetBundleScrambler.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

void putInt(std::string& out, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string file(balsa::fuzz::bytesOf(data + 1, size - 1));
  const bool sealed = (data[0] & 1) != 0;
  if (sealed) {
    file = std::string(AssetBundle::kMagic) + file;
    const eng::Hash128 hash = eng::Hash128::compute(file);
    putInt(file, hash.high);
    putInt(file, hash.low);
    if ((data[0] & 2) != 0) AssetBundleScrambler::scramble(file);
  }
  if ((data[0] & 2) != 0) AssetBundleScrambler::unscramble(file);
  std::string error;
  const std::shared_ptr<AssetBundle> bundle = AssetBundle::read(file, &error);
  if (!bundle) {
    balsa::fuzz::check(!error.empty(), "a refused bundle says why");
    return 0;
  }
  for (const std::string& name : bundle->assetNames()) {
    balsa::fuzz::check(bundle->contains(name), "every listed asset is there");
    bundle->loadText(name);
    if (const auto texture = bundle->loadTexture(name))
      balsa::fuzz::check(texture->width() > 0 && texture->height() > 0, "a loaded texture has a size");
  }
  bundle->unload();
  balsa::fuzz::check(bundle->assetNames().empty(), "an unloaded bundle holds nothing");
  return 0;
}
