/*
 * Turns the JSON text of a bundle manifest into a bundle name, a scramble flag and assets whose
 * bytes are already loaded or generated. Reading the manifest from disk is kept apart from parsing
 * it: the parser gets each named file through the reader it is handed, so it can run on text and
 * files from anywhere. Inside, a broken rule is raised as an exception. The parser turns that into
 * nullopt and a message, and the loader puts the manifest's path in front.
 */
#include "apps/balsa-bundle/BundleManifest.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Png.h"

namespace balsa_bundle {
namespace {

using nlohmann::json;

// Caught in parse as a std::exception, together with what nlohmann::json throws itself, so the
// text given here is what the caller reads.
struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string readFile(const BundleManifest::FileReader& reader, const std::filesystem::path& path) {
  std::optional<std::string> bytes = reader(path);
  if (!bytes) throw Bad("cannot read " + path.string());
  return *bytes;
}

std::array<std::uint8_t, 4> colour(const json& value, const std::string& where) {
  if (!value.is_array() || value.size() != 4) throw Bad(where + " must be [r, g, b, a]");
  std::array<std::uint8_t, 4> c{};
  for (std::size_t i = 0; i < 4; ++i) {
    // The type test comes first: 12.5 or "12" is refused here with the field's name, before
    // get<int> is asked to convert it.
    if (!value[i].is_number_integer() || value[i].get<int>() < 0 || value[i].get<int>() > 255)
      throw Bad(where + " must hold numbers 0..255");
    c[i] = static_cast<std::uint8_t>(value[i].get<int>());
  }
  return c;
}

std::string generatedTexture(const json& def, const std::string& where) {
  const json& size = def.at("size");
  if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() || !size[1].is_number_integer())
    throw Bad(where + ".size must be [width, height]");
  eng::png::Image image;
  image.width = size[0].get<int>();
  image.height = size[1].get<int>();
  if (image.width < 1 || image.height < 1 || image.width > 4096 || image.height > 4096)
    throw Bad(where + ".size must be 1..4096 each way");
  const auto fill = colour(def.at("fill"), where + ".fill");
  const bool framed = def.contains("border");
  const auto border = framed ? colour(def.at("border"), where + ".border") : fill;
  constexpr int kFrame = 4;
  image.rgba.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      // With a width of 64 the frame covers columns 0..3 and 60..63. A texture 8 pixels or less in
      // either direction is all frame.
      const bool edge = x < kFrame || y < kFrame || x >= image.width - kFrame || y >= image.height - kFrame;
      const auto& c = (framed && edge) ? border : fill;
      image.rgba.insert(image.rgba.end(), c.begin(), c.end());
    }
  std::optional<std::string> png = eng::png::encode(image);
  if (!png) throw Bad(where + " cannot be encoded as PNG");
  return *png;
}

AssetBundle::Asset readAsset(const json& entry, const std::filesystem::path& folder,
                             const BundleManifest::FileReader& reader, std::size_t index) {
  const std::string where = "assets[" + std::to_string(index) + "]";
  if (!entry.is_object() || !entry.contains("name") || !entry.at("name").is_string())
    throw Bad(where + " needs a \"name\"");
  AssetBundle::Asset asset;
  asset.name = entry.at("name").get<std::string>();
  if (entry.contains("texture")) {
    const json& def = entry.at("texture");
    asset.kind = AssetBundle::AssetKind::Texture;
    // A "file" wins over "size" and "fill", which are then not looked at; in the same way a
    // "texture" wins over a "text" in one entry.
    if (def.contains("file")) {
      asset.data = readFile(reader, folder / def.at("file").get<std::string>());
      // The decoded pixels are dropped: this is only a check, and the asset keeps the file's bytes
      // unchanged.
      if (!eng::png::decode(asset.data)) throw Bad(where + ": the file is not a PNG image");
    } else {
      asset.data = generatedTexture(def, where + ".texture");
    }
  } else if (entry.contains("text")) {
    const json& def = entry.at("text");
    asset.kind = AssetBundle::AssetKind::Text;
    // With neither key, at() throws, and parse reports the json library's own message.
    asset.data = def.contains("file") ? readFile(reader, folder / def.at("file").get<std::string>())
                                       : def.at("value").get<std::string>();
  } else {
    throw Bad(where + " needs a \"texture\" or a \"text\"");
  }
  return asset;
}

}  // namespace

std::optional<BundleManifest> BundleManifest::load(const std::filesystem::path& file, std::string& error) {
  const std::optional<std::string> text = eng::files::readAll(file);
  if (!text) {
    error = file.string() + ": cannot read " + file.string();
    return std::nullopt;
  }
  const FileReader fromDisk = [](const std::filesystem::path& path) { return eng::files::readAll(path); };
  std::optional<BundleManifest> manifest = parse(*text, file.parent_path(), fromDisk, error);
  if (!manifest) error = file.string() + ": " + error;
  return manifest;
}

// Here readFile is the caller's reader and hides the helper of that name above. One bad asset
// fails the whole manifest: the partly filled one is dropped and only the message gets out.
std::optional<BundleManifest> BundleManifest::parse(std::string_view text, const std::filesystem::path& folder,
                                                    const FileReader& readFile, std::string& error) {
  try {
    const json root = json::parse(text);
    BundleManifest manifest;
    manifest.bundle = root.at("bundle").get<std::string>();
    if (manifest.bundle.empty()) throw Bad("\"bundle\" must name the bundle");
    // A missing "scramble" means false, but one that is not a boolean throws.
    manifest.scramble = root.value("scramble", false);
    const json& assets = root.at("assets");
    if (!assets.is_array()) throw Bad("\"assets\" must be a list");
    for (std::size_t i = 0; i < assets.size(); ++i) manifest.assets.push_back(readAsset(assets[i], folder, readFile, i));
    return manifest;
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace balsa_bundle
