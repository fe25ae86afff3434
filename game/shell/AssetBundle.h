#pragma once
// A loaded asset bundle: named assets (textures and texts) read from one archive file of our own
// format. The bundle owns the encoded asset data until it is unloaded; each load hands out a new
// object that its caller owns.
//
// File format (all integers little-endian):
//
//   offset  size  field
//   0       8     magic "BALSABDL"
//   8       4     format version (1)
//   12      4     asset count N
//   16      ...   N assets, each:
//                   1  kind: 1 texture (the data is a PNG file), 2 text (the data is UTF-8 text)
//                   2  name length L (1..1024)
//                   L  name, UTF-8, unique within the bundle
//                   8  data length D
//                   D  data
//   end-16  16    XXH3-128 hash of every byte before it (high 64 bits, then low 64 bits)
//
// Nothing may follow the hash. A stored file may be scrambled as a whole (AssetBundleScrambler);
// VXAssetBundle undoes that before the bytes reach this reader.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"

class AssetBundle {
 public:
  enum class AssetKind : std::uint8_t { Texture = 1, Text = 2 };

  struct Asset {
    AssetKind kind = AssetKind::Text;
    std::string name;
    std::string data;
  };

  static constexpr std::string_view kMagic = "BALSABDL";
  static constexpr std::uint32_t kVersion = 1;
  static constexpr std::size_t kMaxNameLength = 1024;

  // The archive bytes of `assets` (names must be unique and 1..kMaxNameLength bytes; false otherwise).
  static bool write(const std::vector<Asset>& assets, std::string& out, std::string* error = nullptr);
  // Null, with `error` saying why, for bytes that are no bundle of this format.
  static std::shared_ptr<AssetBundle> read(std::string_view bytes, std::string* error = nullptr);

  bool contains(std::string_view name) const;
  std::vector<std::string> assetNames() const;
  // Null when absent or of another kind. A texture is named after its asset.
  std::shared_ptr<eng::Texture2D> loadTexture(std::string_view name) const;
  std::shared_ptr<eng::TextAsset> loadText(std::string_view name) const;

  // Drops the asset data; the bundle then holds nothing. Objects loaded earlier stay with their owners.
  void unload();
  bool isUnloaded() const { return unloaded_; }

 private:
  const Asset* find(std::string_view name) const;

  std::map<std::string, Asset, std::less<>> assets_;
  bool unloaded_ = false;
};
