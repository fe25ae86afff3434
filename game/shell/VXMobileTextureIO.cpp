/*
 * Stores pictures as PNG files under plain names in the persistent-data folder and turns them back
 * into textures. Saving, loading and deleting get their path from one helper that rejects names
 * which are not plain file names, and they catch its exception, so such a name ends as a log line
 * and a false or null result. Loads pass through one private routine, which can insist on an exact
 * picture size, and then through a shared decoder. The coroutine loader also falls back to the
 * streaming-assets folder. No state is kept between calls; the disk is read afresh each time.
 */
#include "game/shell/VXMobileTextureIO.h"

#include <unistd.h>

#include <cerrno>

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Png.h"
#include "engine/core/TextFormat.h"

namespace fs = std::filesystem;

namespace {

// Names made only of whitespace count as blank too; without this test "  " would become the file "
// .png".
bool blank(std::string_view name) { return eng::text::trim(name).empty(); }

// The check runs on the finished file name, extension included, and before the folder is looked
// at, so a bad name throws even when there is no folder. PersistentPath and StreamingPath let that
// exception out to their callers.
std::string joined(const fs::path& folder, std::string_view name) {
  const std::string file = VXMobileTextureIO::FileName(name);
  if (!eng::files::isSafeFileName(file))
    throw std::invalid_argument("\"" + std::string(name) + "\" is not a plain file name");
  // Without a folder (an engine that keeps no files) there is no path, rather than one in the
  // working folder.
  return folder.empty() ? std::string() : (folder / file).string();
}

// An earlier file that is no whole PNG is what the player would lose to this save: keep it aside.
// False when it is there and cannot be moved, so the caller must not write.
bool keepUnreadablePaint(const std::string& path) {
  // Passing an error_code picks the non-throwing filesystem overloads; a path that cannot be
  // examined then counts as no regular file.
  std::error_code ec;
  // Only a file can hold paint; a folder in the way is left for the write to refuse and name.
  if (!fs::is_regular_file(path, ec)) return true;
  // A failed read gives nullopt and is treated like a damaged picture: the file is moved aside,
  // not overwritten.
  const std::optional<std::string> old = eng::files::readAll(path);
  if (old && eng::png::looksWhole(*old)) return true;
  std::string why;
  if (std::optional<fs::path> aside = eng::files::moveAside(path, &why)) {
    eng::log::error("[VXMobileTextureIO|SavePng] " + path + " was no picture the game can read; moved it to " +
                    aside->string());
    return true;
  }
  eng::log::error("[VXMobileTextureIO|SavePng] " + path + " is no picture the game can read and " + why +
                  "; kept it and saved nothing");
  return false;
}

}  // namespace

// The extension is appended unconditionally: "wing" gives "wing.png", and "wing.png" gives
// "wing.png.png".
std::string VXMobileTextureIO::FileName(std::string_view name) { return std::string(name) + ".png"; }

std::string VXMobileTextureIO::PersistentPath(std::string_view name) {
  return joined(eng::Application::persistentDataPath(), name);
}

std::string VXMobileTextureIO::StreamingPath(std::string_view name) {
  return joined(eng::Application::streamingAssetsPath(), name);
}

// True only once the write has succeeded. The bytes are not checked to be a PNG; only empty data
// is refused.
bool VXMobileTextureIO::SavePng(std::string_view png, std::string_view name) {
  if (png.empty() || blank(name)) return false;
  try {
    std::string path;
    try {
      path = PersistentPath(name);
    } catch (const std::exception& e) {
      eng::log::error(std::string("Erro ao gerar caminho persistente: ") + e.what());
      return false;
    }
    // An empty path means there is no persistent folder; this returns quietly, since nothing went
    // wrong with the name.
    if (path.empty()) return false;
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
      eng::log::error("Diretório não encontrado: " + folder.string());
      return false;
    }
    // The folder's permission is tested, not the file's, because creating or renaming a file
    // changes its directory.
    if (::access(folder.c_str(), W_OK) != 0) {
      eng::log::error("Sem permissão para salvar o arquivo: " + path);
      return false;
    }
    // Has to come before the write, which would otherwise replace the earlier file for good.
    if (!keepUnreadablePaint(path)) return false;
    if (!eng::files::atomicWrite(path, png)) {
      eng::log::error("Erro de IO ao salvar PNG: " + path);
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    eng::log::error(std::string("Erro inesperado em SavePng: ") + e.what());
    return false;
  }
}

std::shared_ptr<eng::Texture2D> VXMobileTextureIO::LoadPngFromPersistent(std::string_view name) {
  return loadPersistent(name, std::nullopt);
}

std::shared_ptr<eng::Texture2D> VXMobileTextureIO::LoadPngFromPersistent(std::string_view name, int width,
                                                                         int height) {
  return loadPersistent(name, eng::png::Size{width, height});
}

// A missing or empty file gives null without a log line, as having no saved picture is normal;
// read failures and size mismatches are logged.
std::shared_ptr<eng::Texture2D> VXMobileTextureIO::loadPersistent(std::string_view name,
                                                                  std::optional<eng::png::Size> required) {
  if (blank(name)) return nullptr;
  try {
    std::string path;
    try {
      path = PersistentPath(name);
    } catch (const std::exception& e) {
      eng::log::error(std::string("Erro ao gerar caminho persistente: ") + e.what());
      return nullptr;
    }
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) return nullptr;
    std::optional<std::string> bytes = eng::files::readAll(path);
    if (!bytes) {
      // errno is read only after access has failed, thanks to the short-circuit. A file without
      // read permission gives EACCES and the permission message; if access succeeds, the failed
      // read is reported as an IO error.
      const bool refused = ::access(path.c_str(), R_OK) != 0 && errno == EACCES;
      eng::log::error((refused ? "Sem permissão para ler o arquivo: " : "Erro de IO ao ler PNG: ") + path);
      return nullptr;
    }
    if (bytes->empty()) return nullptr;
    if (!required) return decode(*bytes);
    // Judged from the header, before a pixel is decoded: a small file can claim a huge picture.
    const std::optional<eng::png::Size> size = eng::png::readSize(*bytes);
    // With 512x512 required, a 1024x1024 file returns null here and stays on disk. A header that
    // cannot be read passes this test and is left to the decoder.
    if (size && (size->width != required->width || size->height != required->height)) {
      eng::log::error("[VXMobileTextureIO|LoadPngFromPersistent] " + path + " is " + std::to_string(size->width) +
                      "x" + std::to_string(size->height) + ", not the paint's " + std::to_string(required->width) +
                      "x" + std::to_string(required->height) + "; left in place and not used");
      return nullptr;
    }
    // The limits hold the decoder to the required size even when the header check above had no
    // size to compare.
    return decode(*bytes, eng::png::DecodeLimits::exactly(required->width, required->height));
  } catch (const std::exception& e) {
    eng::log::error(std::string("Erro inesperado em LoadPngFromPersistent: ") + e.what());
    return nullptr;
  }
}

// The 2x2 texture is only a starting object; it is handed out only when loadImage succeeds, so
// callers never receive the blank one.
std::shared_ptr<eng::Texture2D> VXMobileTextureIO::decode(std::string_view bytes,
                                                         const eng::png::DecodeLimits& limits) {
  try {
    auto texture = std::make_shared<eng::Texture2D>(2, 2);
    texture->setName("texturaCustom");
    if (!texture->loadImage(bytes, limits)) return nullptr;
    return texture;
  } catch (const std::exception& e) {
    eng::log::error(std::string("Erro ao criar textura: ") + e.what());
    return nullptr;
  }
}

// Both parameters are taken by value because a coroutine can outlive the caller's arguments; the
// copies live in its frame. The callback runs even when nothing was found, with a null texture.
eng::Routine VXMobileTextureIO::LoadPngMobile(std::string name,
                                              std::function<void(std::shared_ptr<eng::Texture2D>)> onDone) {
  std::shared_ptr<eng::Texture2D> texture = LoadPngFromPersistent(name);
  if (!texture && !blank(name)) {
    // The streaming-assets folder is a plain folder here; its read completes at once.
    try {
      // Reached when the saved picture is missing or unusable, so a damaged save falls back to the
      // shipped picture of the same name.
      if (std::optional<std::string> bytes = eng::files::readAll(StreamingPath(name)); bytes && !bytes->empty())
        texture = decode(*bytes);
    } catch (const std::exception& e) {
      eng::log::error(std::string("Erro ao gerar caminho persistente: ") + e.what());
    }
  }
  if (onDone) onDone(std::move(texture));
  co_return;
}

bool VXMobileTextureIO::DeletePng(std::string_view name) {
  try {
    const std::string path = PersistentPath(name);
    std::error_code ec;
    // A file that does not exist leaves ec clear and returns false silently; only a failed lookup
    // is logged.
    if (path.empty() || !fs::exists(path, ec)) {
      if (ec) eng::log::error("[VXMobileTextureIO|DeletePng] cannot examine " + path + ": " + ec.message());
      return false;
    }
    // remove returns false with ec clear when the file vanished after the exists test, hence the
    // "already gone" text.
    if (!fs::remove(path, ec) || ec) {
      eng::log::error("[VXMobileTextureIO|DeletePng] cannot delete " + path + ": " +
                      (ec ? ec.message() : std::string("already gone")));
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    eng::log::error(std::string("[VXMobileTextureIO|DeletePng] ") + e.what());
    return false;
  }
}

// Shaders differ in the name of their main texture slot: _BaseMap is used where the material has
// it, otherwise _MainTex. A null material or texture leaves everything unchanged.
void VXMobileTextureIO::ApplyToMaterial(eng::Material* material, std::shared_ptr<eng::Texture> texture) {
  if (!material || !texture) return;
  material->setTexture(material->hasProperty("_BaseMap") ? "_BaseMap" : "_MainTex", std::move(texture));
}
