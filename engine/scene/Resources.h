#pragma once
// Assets loaded by name: prefabs, text assets and typed assets (textures, clips, ...) registered by the
// content layer. A name that does not exist gives null and logs an error.
//
// A typed asset whose factory is plain computation (it touches nothing shared: a synthesised sound,
// say) may be registered with addPreparable; prepare() then starts building it on a worker thread, and
// the load that needs it takes the result, waiting only for what is left of the work.

#include <any>
#include <functional>
#include <future>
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
    store<T>(std::move(path), std::move(factory), false);
  }
  // As add, for a factory that may run on a worker thread (see prepare).
  template <class T>
  void addPreparable(std::string path, std::function<std::shared_ptr<T>()> factory) {
    store<T>(std::move(path), std::move(factory), true);
  }

  template <class T>
  std::shared_ptr<T> load(std::string_view path) const {
    if (const TypedEntry* entry = find<T>(path)) {
      if (!entry->cached) entry->cached = entry->building.valid() ? entry->building.get() : entry->factory();
      entry->building = {};
      return std::static_pointer_cast<T>(entry->cached);
    }
    log::error("Resources: no asset named \"" + std::string(path) + "\" of type " + typeid(T).name());
    return nullptr;
  }

  // Starts building a preparable asset on a worker thread, unless it is built or being built already.
  // False when there is no preparable asset of that name and type.
  template <class T>
  bool prepare(std::string_view path) {
    const TypedEntry* entry = find<T>(path);
    if (!entry || !entry->preparable) return false;
    if (!entry->cached && !entry->building.valid()) entry->building = std::async(std::launch::async, entry->factory);
    return true;
  }

  // Drops cached typed assets and prefab models (they are rebuilt on next use); waits for the
  // assets being prepared.
  void clearCache();

  Resources() = default;
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

 private:
  struct TypedEntry {
    std::function<std::shared_ptr<void>()> factory;
    mutable std::shared_ptr<void> cached;
    bool preparable = false;
    // The worker's build while it runs or waits to be taken (a future from std::async waits for its
    // thread when it is dropped, so no build outlives its entry).
    mutable std::future<std::shared_ptr<void>> building;
  };
  template <class T>
  void store(std::string path, std::function<std::shared_ptr<T>()> factory, bool preparable) {
    TypedEntry& entry = typed_[std::type_index(typeid(T))][std::move(path)];
    entry = TypedEntry();  // after any build of the name it replaces
    entry.factory = [f = std::move(factory)]() -> std::shared_ptr<void> { return f(); };
    entry.preparable = preparable;
  }
  template <class T>
  const TypedEntry* find(std::string_view path) const {
    auto byType = typed_.find(std::type_index(typeid(T)));
    if (byType == typed_.end()) return nullptr;
    auto it = byType->second.find(path);
    return it == byType->second.end() ? nullptr : &it->second;
  }
  struct TextEntry {
    std::function<std::optional<std::string>()> loader;
    mutable std::shared_ptr<const TextAsset> cached;
  };
  std::map<std::string, std::shared_ptr<Prefab>, std::less<>> prefabs_;
  std::map<std::string, TextEntry, std::less<>> texts_;
  std::map<std::type_index, std::map<std::string, TypedEntry, std::less<>>> typed_;
};

}  // namespace eng
