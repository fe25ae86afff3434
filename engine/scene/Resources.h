#pragma once
// Assets loaded by name: prefabs, text assets and typed assets (textures, clips, ...) registered by the
// content layer. A name that does not exist gives null and logs an error.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"

namespace eng {

struct TextAsset {
  std::string name;
  std::string text;
};

class Resources {
 public:
  void addPrefab(std::string path, Prefab::Builder builder);
  std::shared_ptr<const Prefab> loadPrefab(std::string_view path) const;
  bool hasPrefab(std::string_view path) const;

  void addText(std::string path, std::string text);
  // The text is produced on first load (a file read, say); a loader returning nullopt is a failure.
  void addTextLoader(std::string path, std::function<std::optional<std::string>()> loader);
  std::shared_ptr<const TextAsset> loadText(std::string_view path) const;

  template <class T>
  void add(std::string path, std::function<std::shared_ptr<T>()> factory) {
    typed_[std::type_index(typeid(T))][std::move(path)] = TypedEntry{
        [f = std::move(factory)]() -> std::shared_ptr<void> { return f(); }, nullptr};
  }
  template <class T>
  std::shared_ptr<T> load(std::string_view path) const {
    auto byType = typed_.find(std::type_index(typeid(T)));
    if (byType != typed_.end()) {
      auto it = byType->second.find(path);
      if (it != byType->second.end()) {
        if (!it->second.cached) it->second.cached = it->second.factory();
        return std::static_pointer_cast<T>(it->second.cached);
      }
    }
    log::error("Resources: no asset named \"" + std::string(path) + "\" of type " + typeid(T).name());
    return nullptr;
  }

  // Drops cached typed assets and prefab models (they are rebuilt on next use).
  void clearCache();

 private:
  struct TypedEntry {
    std::function<std::shared_ptr<void>()> factory;
    mutable std::shared_ptr<void> cached;
  };
  struct TextEntry {
    std::function<std::optional<std::string>()> loader;
    mutable std::shared_ptr<const TextAsset> cached;
  };
  std::map<std::string, std::shared_ptr<Prefab>, std::less<>> prefabs_;
  std::map<std::string, TextEntry, std::less<>> texts_;
  std::map<std::type_index, std::map<std::string, TypedEntry, std::less<>>> typed_;
};

}  // namespace eng
