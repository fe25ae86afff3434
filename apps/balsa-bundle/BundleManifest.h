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
#include <optional>
#include <string>
#include <vector>

#include "game/shell/AssetBundle.h"

namespace balsa_bundle {

struct BundleManifest {
  std::string bundle;
  bool scramble = false;
  std::vector<AssetBundle::Asset> assets;

  static std::optional<BundleManifest> load(const std::filesystem::path& file, std::string& error);
};

}  // namespace balsa_bundle
