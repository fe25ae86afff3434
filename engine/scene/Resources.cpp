/*
 * Registers prefabs and texts under a path and hands them out as shared pointers, so what a caller
 * already holds outlives a replaced or cleared entry. A text is either stored ready-made or
 * produced by its loader on the first load and then cached.
 */
#include "engine/scene/Resources.h"

namespace eng {

void Resources::addPrefab(std::string path, Prefab::Builder builder) {
  auto prefab = std::make_shared<Prefab>(path, std::move(builder));
  prefabs_[std::move(path)] = std::move(prefab);
}

std::shared_ptr<const Prefab> Resources::loadPrefab(std::string_view path) const {
  auto it = prefabs_.find(path);
  if (it == prefabs_.end()) {
    log::error("Resources: no prefab named \"" + std::string(path) + "\"");
    return nullptr;
  }
  return it->second;
}

bool Resources::hasPrefab(std::string_view path) const { return prefabs_.find(path) != prefabs_.end(); }

void Resources::addText(std::string path, std::string text) {
  auto asset = std::make_shared<TextAsset>(TextAsset{path, std::move(text)});
  texts_[std::move(path)] = TextEntry{nullptr, std::move(asset)};
}

void Resources::addTextLoader(std::string path, std::function<std::optional<std::string>()> loader) {
  texts_[std::move(path)] = TextEntry{std::move(loader), nullptr};
}

std::shared_ptr<const TextAsset> Resources::loadText(std::string_view path) const {
  auto it = texts_.find(path);
  if (it == texts_.end()) {
    log::error("Resources: no text asset named \"" + std::string(path) + "\"");
    return nullptr;
  }
  const TextEntry& entry = it->second;
  if (!entry.cached && entry.loader) {
    std::optional<std::string> text = entry.loader();
    if (!text) {
      // The failure is not cached: the next load calls the loader again.
      log::error("Resources: text asset \"" + std::string(path) + "\" could not be read");
      return nullptr;
    }
    entry.cached = std::make_shared<TextAsset>(TextAsset{it->first, std::move(*text)});
  }
  return entry.cached;
}

void Resources::clearCache() {
  for (auto& [type, byName] : typed_)
    for (auto& [name, entry] : byName) {
      // Dropping the future first waits for a running build, whose result is discarded; a later
      // load calls the factory.
      entry.building = {};
      entry.cached.reset();
    }
  // A text given to addText has no loader to bring it back, so it stays.
  for (auto& [name, entry] : texts_)
    if (entry.loader) entry.cached.reset();
}

}  // namespace eng
