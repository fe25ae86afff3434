#pragma once
// Hands the drawing backend the textures and meshes a scene will draw, and the states it will draw
// them with, so that their device copies and the driver's shader variants are made before the
// scene's first frame (while a loading screen still shows) rather than in it.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/RenderPass.h"

namespace eng {

class Camera;
class Material;
class RenderTexture;
class Scene;

// What the scene's first frame will draw that the scene does not hold yet when it is readied: a
// camera of the scene that is off now and will draw into a texture of its own made when it comes on
// (`like` has that texture's depth and samples; its size does not matter), and materials to come.
struct DrawsToCome {
  struct LaterCamera {
    Camera* camera = nullptr;
    std::shared_ptr<RenderTexture> like;
  };
  std::vector<LaterCamera> cameras;
  // Materials that the first frame will draw on meshes the scene does not hold yet (the model its
  // start places): the programs they take are built while the scene loads.
  std::vector<const Material*> materials;
};

// Every mesh of a mesh filter, every texture of a renderer's materials and every UI graphic's texture
// in the scene, inactive objects included, each once; returns how many it handed the backend.
std::size_t prepareForDrawing(const Scene& scene);

// One pass per camera of the scene that would draw now (active and enabled: a camera off until later
// may not have its target yet), into the camera's target with its clearing and multisampling,
// holding one renderer of each material the camera would see (inactive renderers included); then one
// pass per later camera, into its stand-in texture. The passes' viewports are left empty.
std::vector<RenderPass> preparationPasses(const Scene& scene, const DrawsToCome& toCome = {});

// Hands the backend those passes and the overlay textures of the scene's UI graphics, so that the
// device readies the states the scene's draws will use before its first frame (call it once the
// scene's objects are enabled, when the cameras have their targets); returns how many passes it
// handed (none when the backend draws nothing).
std::size_t prepareDrawStates(const Scene& scene, const DrawsToCome& toCome = {});

}  // namespace eng
