#pragma once
// The file layer under the paint customization: PNG files named <name>.png in the persistent-data
// folder (and, for one read path, the streaming-assets folder), written atomically, read back into
// textures, deleted, and put on materials. Every operation is static; an instance does nothing.
//
// Names are single file-name components: one holding "/", "\", "..", or NUL is refused before it
// reaches the file system (the path cannot be built).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Png.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Behaviour.h"

class VXMobileTextureIO : public eng::Behaviour {
 public:
  static std::string FileName(std::string_view name);
  // The folder joined with FileName(name); "" when the engine has no such folder. Throws
  // std::invalid_argument for an unsafe name.
  static std::string PersistentPath(std::string_view name);
  static std::string StreamingPath(std::string_view name);

  // Writes the encoded PNG bytes, replacing any earlier file whole (a crash mid-write keeps the old
  // paint). An earlier file that is no whole PNG (garbage, cut short, unreadable) is moved aside
  // first ("<file>.corrupt-<time>"), and when it cannot be, it is kept and nothing is written. False,
  // with the failure logged, when nothing was written.
  static bool SavePng(std::string_view png, std::string_view name);
  // A 32-bit RGBA texture named "texturaCustom" of the file's size; null when there is no file (not
  // logged) or it cannot be read or decoded. The caller owns the texture.
  static std::shared_ptr<eng::Texture2D> LoadPngFromPersistent(std::string_view name);
  // The same for a paint that must fit a texture of width x height: the file is decoded within limits
  // of that size only, and a file of another size is refused with a logged reason and left in place.
  static std::shared_ptr<eng::Texture2D> LoadPngFromPersistent(std::string_view name, int width, int height);
  // The persistent file, else the streaming-assets one; `onDone` gets the texture or null.
  static eng::Routine LoadPngMobile(std::string name, std::function<void(std::shared_ptr<eng::Texture2D>)> onDone);
  // Whether a file existed and was deleted. File-system errors are logged and give false.
  static bool DeletePng(std::string_view name);
  // On "_BaseMap" when the material has it, else on "_MainTex".
  static void ApplyToMaterial(eng::Material* material, std::shared_ptr<eng::Texture> texture);

 private:
  static std::shared_ptr<eng::Texture2D> decode(std::string_view bytes, const eng::png::DecodeLimits& limits = {});
  // `required`: the only size accepted (LoadPngFromPersistent with a size).
  static std::shared_ptr<eng::Texture2D> loadPersistent(std::string_view name, std::optional<eng::png::Size> required);
};
