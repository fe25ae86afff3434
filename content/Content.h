#pragma once
// Registers every scene, prefab and named asset of the game with the engine, and sets the build list.

namespace eng {
class Engine;
}

namespace content {

void registerAll(eng::Engine& engine);

}  // namespace content
