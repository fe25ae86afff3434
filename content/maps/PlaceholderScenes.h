#pragma once

namespace eng {
class Engine;
}

namespace content {

// A one-scene build list ("Placeholder": a single empty object) used until the game's own scenes exist.
void registerPlaceholderScenes(eng::Engine& engine);

}  // namespace content
