#pragma once
// Where the game keeps its own files (dataDir: settings, custom paint, caches) and where it finds the
// read-only data it ships with (streamingAssetsDir: the data/ folder).

#include <filesystem>

namespace eng {

struct Paths {
  std::filesystem::path dataDir;
  std::filesystem::path streamingAssetsDir;

  // dataDir: $XDG_DATA_HOME/balsa when that variable holds an absolute path, else
  // $HOME/.local/share/balsa (the home folder from the password database when HOME is unset).
  // streamingAssetsDir: <executable folder>/../share/balsa/data when an installed copy exists there,
  // else the build tree's data folder (the source data plus what the build generates, such as asset
  // bundles) when it exists, else the source tree's data folder; both fixed at build time.
  static Paths defaults();

  // <folder of `executable`>/../share/balsa/data, normalised, when that folder exists; else empty.
  static std::filesystem::path installedDataDir(const std::filesystem::path& executable);

  // Creates dataDir (and its parents). Logs an error and returns false when it cannot.
  bool prepare() const;
};

}  // namespace eng
