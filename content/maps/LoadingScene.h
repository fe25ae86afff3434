#pragma once

namespace eng {
class Engine;
}

namespace content {

// "LoadingScene": a canvas with the percentage, the fill bar, the version line and the
// may-take-a-while notice, driven by VXLoadingScene. As it is built it has the sounds of the map it
// leads to made on worker threads.
void registerLoadingScene(eng::Engine& engine);

}  // namespace content
