#pragma once
// Hands the drawing backend the textures and meshes a scene will draw, so that their device copies
// are made before the scene's first frame (while a loading screen still shows) rather than in it.

#include <cstddef>

namespace eng {

class Scene;

// Every mesh of a mesh filter, every texture of a renderer's materials and every UI graphic's texture
// in the scene, inactive objects included, each once; returns how many it handed the backend.
std::size_t prepareForDrawing(const Scene& scene);

}  // namespace eng
