#pragma once

namespace eng {
class Engine;
}

namespace content {

// "LoadingScene": a canvas with the percentage, the fill bar, the version line and the
// may-take-a-while notice, driven by VXLoadingScene.
void registerLoadingScene(eng::Engine& engine);

}  // namespace content
