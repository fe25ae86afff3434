#pragma once

namespace eng {
class Engine;
}

namespace content {

// Build index 0: one object with VXFirstScene, which starts the game through the loading scene.
void registerFirstScene(eng::Engine& engine);

}  // namespace content
