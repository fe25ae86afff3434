/*
 * Packs named assets into one byte string and unpacks them again. write and read mirror each other
 * field by field, so a change to the layout has to be made on both sides. read checks size and
 * magic, then the hash, and only then parses; it returns a bundle only when every asset was
 * accepted. Lookups go through find, and the load methods build fresh objects from the stored
 * bytes, so these outlive unload.
 */
#include "game/shell/AssetBundle.h"

#include <set>

#include "engine/core/Hash128.h"

namespace {

// Low byte first whatever the host's byte order: 0x0102 in 2 bytes is written as 02 01. Higher
// bits that do not fit are dropped.
void putInt(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reads little-endian integers and byte runs, refusing to run past the end.
class Cursor {
 public:
  explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
  bool take(std::size_t count, std::string_view& out) {
    // Comparing with the bytes left, rather than adding count to pos_, cannot overflow even for a
    // huge 64-bit length. pos_ never exceeds the size, so the subtraction cannot wrap.
    if (count > bytes_.size() - pos_) return false;
    out = bytes_.substr(pos_, count);
    pos_ += count;
    return true;
  }
  bool number(int size, std::uint64_t& out) {
    std::string_view raw;
    if (!take(static_cast<std::size_t>(size), raw)) return false;
    out = 0;
    for (int i = size - 1; i >= 0; --i) out = (out << 8) | static_cast<std::uint8_t>(raw[static_cast<std::size_t>(i)]);
    return true;
  }
  std::size_t left() const { return bytes_.size() - pos_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

bool fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

}  // namespace

bool AssetBundle::write(const std::vector<Asset>& assets, std::string& out, std::string* error) {
  std::set<std::string, std::less<>> names;
  std::string body(kMagic);
  putInt(body, kVersion, 4);
  putInt(body, assets.size(), 4);
  for (const Asset& a : assets) {
    if (a.name.empty() || a.name.size() > kMaxNameLength) return fail(error, "an asset name must hold 1 to 1024 bytes");
    if (!names.insert(a.name).second) return fail(error, "two assets are named \"" + a.name + "\"");
    if (a.kind != AssetKind::Texture && a.kind != AssetKind::Text)
      return fail(error, "unknown kind of \"" + a.name + "\"");
    body.push_back(static_cast<char>(a.kind));
    putInt(body, a.name.size(), 2);
    body += a.name;
    putInt(body, a.data.size(), 8);
    body += a.data;
  }
  const eng::Hash128 hash = eng::Hash128::compute(body);
  putInt(body, hash.high, 8);
  putInt(body, hash.low, 8);
  // out is assigned only here, so a failed write leaves the caller's string as it was.
  out = std::move(body);
  return true;
}

std::shared_ptr<AssetBundle> AssetBundle::read(std::string_view bytes, std::string* error) {
  auto bad = [&](std::string why) -> std::shared_ptr<AssetBundle> {
    fail(error, std::move(why));
    return nullptr;
  };
  // Magic, two 4-byte integers and the 16-byte hash make at least 32 bytes, so the unchecked reads
  // of hash, version and count below cannot fall short.
  if (bytes.size() < kMagic.size() + 8 + 16 || bytes.substr(0, kMagic.size()) != kMagic)
    return bad("not an asset bundle (no bundle header)");
  const std::string_view body = bytes.substr(0, bytes.size() - 16);
  Cursor tail(bytes.substr(bytes.size() - 16));
  eng::Hash128 stored;
  tail.number(8, stored.high);
  tail.number(8, stored.low);
  if (eng::Hash128::compute(body) != stored) return bad("the bundle is damaged (its hash does not match)");

  Cursor in(body.substr(kMagic.size()));
  std::uint64_t version = 0, count = 0;
  in.number(4, version);
  in.number(4, count);
  if (version != kVersion) return bad("bundle format version " + std::to_string(version) + " is not supported");
  auto bundle = std::make_shared<AssetBundle>();
  // A count larger than the data can hold ends at the first read that runs out of bytes; nothing
  // is reserved up front from it.
  for (std::uint64_t i = 0; i < count; ++i) {
    std::uint64_t kind = 0, nameLength = 0, dataLength = 0;
    std::string_view name, data;
    // The order matters: each length is read, and the name's is range-checked, before it is used.
    // A zero or oversized name length also ends here.
    if (!in.number(1, kind) || !in.number(2, nameLength) || nameLength == 0 || nameLength > kMaxNameLength ||
        !in.take(nameLength, name) || !in.number(8, dataLength) || !in.take(dataLength, data))
      return bad("asset " + std::to_string(i) + " of the bundle is cut short");
    if (kind != static_cast<std::uint64_t>(AssetKind::Texture) && kind != static_cast<std::uint64_t>(AssetKind::Text))
      return bad("asset \"" + std::string(name) + "\" has an unknown kind");
    Asset asset{static_cast<AssetKind>(kind), std::string(name), std::string(data)};
    // The map key is copied before the asset is moved in. The asset may be moved from even when
    // the insert is refused, so the message uses the name view instead.
    if (!bundle->assets_.emplace(asset.name, std::move(asset)).second)
      return bad("two assets are named \"" + std::string(name) + "\"");
  }
  if (in.left() != 0) return bad("the bundle holds bytes after its last asset");
  return bundle;
}

// The pointer refers into the map and is valid until unload clears it.
const AssetBundle::Asset* AssetBundle::find(std::string_view name) const {
  auto it = assets_.find(name);
  return it == assets_.end() ? nullptr : &it->second;
}

bool AssetBundle::contains(std::string_view name) const { return find(name) != nullptr; }

std::vector<std::string> AssetBundle::assetNames() const {
  std::vector<std::string> out;
  for (const auto& [name, asset] : assets_) out.push_back(name);
  return out;
}

// Also null when the stored bytes cannot be decoded as an image.
std::shared_ptr<eng::Texture2D> AssetBundle::loadTexture(std::string_view name) const {
  const Asset* asset = find(name);
  if (!asset || asset->kind != AssetKind::Texture) return nullptr;
  auto texture = std::make_shared<eng::Texture2D>();
  if (!texture->loadImage(asset->data)) return nullptr;
  texture->setName(asset->name);
  return texture;
}

std::shared_ptr<eng::TextAsset> AssetBundle::loadText(std::string_view name) const {
  const Asset* asset = find(name);
  if (!asset || asset->kind != AssetKind::Text) return nullptr;
  return std::make_shared<eng::TextAsset>(eng::TextAsset{asset->name, asset->data});
}

void AssetBundle::unload() {
  assets_.clear();
  unloaded_ = true;
}
