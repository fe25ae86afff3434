#pragma once
// The menu's aircraft pictures kept as PNG files, so that a later start shows them without taking them
// again. One file per aircraft in the folder "pictures" of the data folder, named
// "<key>-<stamp>.png": the stamp is the first 16 hex digits of a hash over the program version and the
// aircraft's paint file ("custom_<key>.png", or its absence), so a new version or a new paint makes a
// new name and the picture is taken again. Writing a picture removes the older files of that aircraft.
//
// Keys are catalogue keys; a key that makes no plain file name (see eng::files::isSafeFileName) is
// refused before it reaches the file system.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture2D.h"

class AircraftPictureCache {
 public:
  static inline const std::string kFolderName = "pictures";

  // The folder the files live in; the data folder's "pictures" by default.
  explicit AircraftPictureCache(std::filesystem::path folder = defaultFolder());
  static std::filesystem::path defaultFolder();

  // "<key>-<stamp>.png" for the aircraft's present paint and the running version; empty for a key
  // that makes no plain file name.
  static std::string fileName(std::string_view key);
  // The stamp alone (16 lower-case hex digits).
  static std::string stamp(std::string_view key);

  // The stored picture, when its file exists, decodes and is `width` × `height`; null otherwise.
  std::shared_ptr<eng::Texture2D> load(std::string_view key, int width, int height) const;
  // Writes the picture under its present name and removes the aircraft's older files. False, logged,
  // when nothing was written.
  bool store(std::string_view key, const eng::Texture2D& picture) const;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  void removeOlder(std::string_view key, const std::string& keep) const;

  std::filesystem::path folder_;
};
