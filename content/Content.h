#pragma once
// Registers every scene, prefab and named asset of the game with the engine, and sets the build list.

#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace content {

// Returns what the game cannot start without and did not find: an aircraft catalogue with at least one
// sound record, and a sound table for every map scene. Each problem is one line naming the file (and
// the record and field); empty when the game can start. Problems the game can live with (a bad
// aircraft record, a bad mission layout) are only logged.
std::vector<std::string> registerAll(eng::Engine& engine);

}  // namespace content
