#pragma once

namespace eng {
class Engine;
}

namespace content {

// Build index 2, the cold-start scene: the start router beside the scene-change listener it sends
// its requests through.
void registerStartScene(eng::Engine& engine);

}  // namespace content
