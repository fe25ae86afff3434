/*
 * Keeps aircraft pictures on disk under names that carry a hash of what they depend on, so a
 * picture is current exactly when a file with the present name exists. Both load and store work
 * the name out afresh, which reads the paint file each time. No index is kept in memory: a changed
 * paint simply leads load to a name that is not there, and the next store clears away the
 * superseded files.
 */
#include "game/menu/flow/AircraftPictureCache.h"

#include <optional>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Hash128.h"
#include "engine/core/Log.h"
#include "game/menu/VXCustomizationOnAirplane.h"
#include "game/shell/VXMobileTextureIO.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kStampDigits = 16;
// A paint file larger than this is not read for the stamp; its size stands in for its content.
constexpr std::size_t kMaxPaintBytes = std::size_t{64} * 1024 * 1024;

// The paint file's bytes, or a note of why there are none; both feed the stamp.
std::string paintContent(std::string_view key) {
  std::string path;
  try {
    path = VXMobileTextureIO::PersistentPath(VXCustomizationOnAirplane::CUSTOM_TEXTURE_NAME_PREFIX + std::string(key));
  } catch (const std::exception&) {
    return "no paint";
  }
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec)) return "no paint";
  const auto size = fs::file_size(path, ec);
  if (ec) return "no paint";
  // A file of 70 MiB gives "large paint 73400320", so a change of size still changes the stamp
  // without the content being read.
  if (size > kMaxPaintBytes) return "large paint " + std::to_string(size);
  std::optional<std::string> bytes = eng::files::readAll(path, kMaxPaintBytes);
  // The "paint " prefix keeps content apart from the notes: a file holding the text "no paint"
  // feeds "paint no paint" to the hash.
  return bytes ? "paint " + *bytes : "unreadable paint";
}

// Runs before stamp, which would already build a paint path from the key; the "-.png" ending gives
// the test the shape of the final name.
bool plainKey(std::string_view key) { return !key.empty() && eng::files::isSafeFileName(std::string(key) + "-.png"); }

}  // namespace

AircraftPictureCache::AircraftPictureCache(fs::path folder) : folder_(std::move(folder)) {}

fs::path AircraftPictureCache::defaultFolder() {
  const fs::path data = eng::Application::persistentDataPath();
  return data.empty() ? fs::path() : data / kFolderName;
}

std::string AircraftPictureCache::stamp(std::string_view key) {
  const std::string text = eng::Application::version() + "\n" + paintContent(key);
  return eng::Hash128::compute(text).toString().substr(0, kStampDigits);
}

std::string AircraftPictureCache::fileName(std::string_view key) {
  if (!plainKey(key)) return {};
  const std::string name = std::string(key) + "-" + stamp(key) + ".png";
  // Tested again because the stamp makes the name 16 characters longer than the one plainKey saw.
  return eng::files::isSafeFileName(name) ? name : std::string();
}

std::shared_ptr<eng::Texture2D> AircraftPictureCache::load(std::string_view key, int width, int height) const {
  const std::string name = fileName(key);
  if (name.empty() || folder_.empty()) return nullptr;
  const fs::path path = folder_ / name;
  if (!eng::files::exists(path)) return nullptr;
  std::optional<std::string> bytes = eng::files::readAll(path);
  if (!bytes) return nullptr;
  auto picture = std::make_shared<eng::Texture2D>();
  // A file that decodes to another size counts as a miss; the next store for the same stamp writes
  // over it.
  if (!picture->loadImage(*bytes) || picture->width() != width || picture->height() != height) {
    eng::log::warning("[AircraftPictureCache|load] " + path.string() + " is no " + std::to_string(width) + "x" +
                      std::to_string(height) + " picture; it is taken again");
    return nullptr;
  }
  picture->setName(name);
  return picture;
}

bool AircraftPictureCache::store(std::string_view key, const eng::Texture2D& picture) const {
  const std::string name = fileName(key);
  if (name.empty() || folder_.empty()) {
    eng::log::error("[AircraftPictureCache|store] no file for '" + std::string(key) + "'");
    return false;
  }
  const std::optional<std::string> png = picture.encodeToPNG();
  // The older files go only after the write has succeeded, so a failure at any step leaves them in
  // place.
  if (!png || !eng::files::ensureDirectory(folder_) || !eng::files::atomicWrite(folder_ / name, *png)) return false;
  removeOlder(key, name);
  return true;
}

void AircraftPictureCache::removeOlder(std::string_view key, const std::string& keep) const {
  // Keys hold no '-', so "<key>-" never begins the name of another aircraft's file.
  const std::string prefix = std::string(key) + "-";
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // For the key "ab" the length must be 3 + 16 + 4 = 23: prefix, stamp and ".png". Other files
    // in the folder are left alone.
    const bool ours = name.size() == prefix.size() + kStampDigits + 4 && name.rfind(prefix, 0) == 0 &&
                      name.ends_with(".png");
    if (ours && name != keep) eng::files::removeFile(it->path());
  }
}
