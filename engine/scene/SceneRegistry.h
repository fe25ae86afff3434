#pragma once
// The scenes the game can load, by name, and the build list that numbers them.
// A scene is a list of build steps; an asynchronous load runs one step per frame, so its progress
// rises step by step.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Scene;

struct SceneDefinition {
  std::string name;
  std::vector<std::function<void(Scene&)>> steps;
};

class SceneRegistry {
 public:
  void add(SceneDefinition definition);
  void add(std::string name, std::function<void(Scene&)> build);
  bool contains(std::string_view name) const;
  const SceneDefinition* find(std::string_view name) const;

  // Index i of the list is build index i. Every name must be registered by the time it is loaded.
  void setBuildList(std::vector<std::string> names);
  const std::vector<std::string>& buildList() const { return buildList_; }
  int buildIndexOf(std::string_view name) const;  // -1 when not in the build list
  std::string nameAt(int buildIndex) const;       // "" when out of range

 private:
  std::map<std::string, SceneDefinition, std::less<>> scenes_;
  std::vector<std::string> buildList_;
};

}  // namespace eng
