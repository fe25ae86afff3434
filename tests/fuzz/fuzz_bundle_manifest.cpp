// The asset-bundle manifest that the bundle writer reads. Files it names read as one small PNG
// ("*.png") or as short text, so the target never touches the disk; whatever it reads either is
// refused with a reason or gives assets that make a bundle the game reads back.

#include <string>

#include "apps/balsa-bundle/BundleManifest.h"
#include "engine/core/Png.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

std::optional<std::string> fakeFile(const std::filesystem::path& path) {
  static const std::string png = *eng::png::encode({2, 2, std::vector<std::uint8_t>(16, 200)});
  if (path.extension() == ".png") return png;
  if (path.extension() == ".missing") return std::nullopt;
  return std::string("text of ") + path.filename().string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto manifest =
      balsa_bundle::BundleManifest::parse(balsa::fuzz::bytesOf(data, size), "/fuzz-manifests", fakeFile, error);
  if (!manifest) {
    balsa::fuzz::check(!error.empty(), "a refused manifest says why");
    return 0;
  }
  std::string bytes;
  if (!AssetBundle::write(manifest->assets, bytes, &error)) return 0;
  const auto bundle = AssetBundle::read(bytes, &error);
  balsa::fuzz::check(bundle != nullptr, "a written bundle reads back");
  balsa::fuzz::check(bundle->assetNames().size() == manifest->assets.size(), "every asset is in the bundle");
  return 0;
}
