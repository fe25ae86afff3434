/*
 * Keeps scene definitions by name and, apart from them, a list of names whose positions are the
 * build indices; neither is checked against the other.
 */
#include "engine/scene/SceneRegistry.h"

namespace eng {

void SceneRegistry::add(SceneDefinition definition) {
  std::string key = definition.name;
  // Adding a name again overwrites the definition in its existing map node, so pointers handed out
  // by find() stay valid but show the new steps.
  scenes_[key] = std::move(definition);
}

void SceneRegistry::add(std::string name, std::function<void(Scene&)> build) {
  SceneDefinition def;
  def.name = name;
  def.steps.push_back(std::move(build));
  add(std::move(def));
}

bool SceneRegistry::contains(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

const SceneDefinition* SceneRegistry::find(std::string_view name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : &it->second;
}

void SceneRegistry::setBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }

// A name listed twice answers with its first index.
int SceneRegistry::buildIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i] == name) return static_cast<int>(i);
  return -1;
}

std::string SceneRegistry::nameAt(int buildIndex) const {
  if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= buildList_.size()) return "";
  return buildList_[static_cast<std::size_t>(buildIndex)];
}

}  // namespace eng
