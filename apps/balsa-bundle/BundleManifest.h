#pragma once
// The source of one asset bundle: a JSON file naming the bundle, whether to scramble it, and its assets.
//
//   {
//     "bundle": "/test/cube_texture",            relative name (the file is named by its hash)
//     "scramble": false,                          optional
//     "assets": [
//       {"name": "A", "texture": {"file": "a.png"}},
//       {"name": "B", "texture": {"size": [64, 64], "fill": [r, g, b, a], "border": [r, g, b, a]}},
//       {"name": "C", "text": {"file": "c.txt"}},
//       {"name": "D", "text": {"value": "inline text"}}
//     ]
//   }
//
// Files are relative to the manifest's folder. A generated texture is `fill` with a 4-pixel frame of
// `border` (when given).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/AssetBundle.h"

namespace balsa_bundle {

struct BundleManifest {
  std::string bundle;
  bool scramble = false;
  std::vector<AssetBundle::Asset> assets;

  // The bytes of a file the manifest names; nullopt when it cannot be read.
  using FileReader = std::function<std::optional<std::string>(const std::filesystem::path&)>;

  static std::optional<BundleManifest> load(const std::filesystem::path& file, std::string& error);
  // The manifest in `text`, its files read through `readFile` relative to `folder`; nullopt with
  // `error` (which does not name the manifest file) when it is no sound manifest.
  static std::optional<BundleManifest> parse(std::string_view text, const std::filesystem::path& folder,
                                             const FileReader& readFile, std::string& error);
};

}  // namespace balsa_bundle
