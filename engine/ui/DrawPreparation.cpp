/*
 * Walks the scene's root objects and passes what it finds to the render backend, in two separate
 * steps. prepareForDrawing hands over meshes and textures; prepareDrawStates hands over the
 * materials to come, then the passes built by preparationPasses, then the overlay textures. No
 * state is kept here between calls, so each call walks the scene again and its duplicate checks
 * cover that call alone.
 */
#include "engine/ui/DrawPreparation.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {

// One renderer of each material the camera sees.
void addRenderersSeen(RenderPass& pass, const Camera& camera, const std::vector<Renderer*>& renderers) {
  // One renderer per material is enough: the state of a draw follows from its material alone.
  std::unordered_set<const Material*> seen;
  for (Renderer* renderer : renderers) {
    // The layer number picks one bit of the mask: layer 5 tests 1u << 5 = 32. The & 31 keeps the
    // shift below 32, since a larger one would be undefined.
    if ((camera.cullingMask & (1u << (renderer->gameObject().layer() & 31))) == 0) continue;
    // The inner loop marks all of the renderer's materials and has no early exit. For renderers
    // holding {A}, {A, B} and {B}, the first two are taken and the third is skipped, because B was
    // already marked by the second.
    bool fresh = false;
    for (const std::shared_ptr<Material>& material : renderer->sharedMaterials())
      if (material && seen.insert(material.get()).second) fresh = true;
    if (fresh) pass.renderers.push_back(renderer);
  }
}

}  // namespace

std::size_t prepareForDrawing(const Scene& scene) {
  RenderBackend& backend = RenderSystem::current().backend();
  // Meshes and textures share this set of addresses, so its final size is the number of both
  // handed over.
  std::unordered_set<const void*> handed;
  auto texture = [&](const std::shared_ptr<Texture>& t) {
    if (t && handed.insert(t.get()).second) backend.prepare(*t);
  };
  for (const GameObject* root : scene.rootGameObjects()) {
    for (const MeshFilter* filter : root->getComponentsInChildren<MeshFilter>(true))
      if (const std::shared_ptr<Mesh>& mesh = filter->sharedMesh(); mesh && handed.insert(mesh.get()).second)
        backend.prepare(*mesh);
    for (const Renderer* renderer : root->getComponentsInChildren<Renderer>(true))
      for (const std::shared_ptr<Material>& material : renderer->sharedMaterials())
        if (material)
          for (const auto& [name, t] : material->textures()) texture(t);
    for (const Graphic* graphic : root->getComponentsInChildren<Graphic>(true)) texture(graphic->mainTexture());
  }
  return handed.size();
}

std::vector<RenderPass> preparationPasses(const Scene& scene, const DrawsToCome& toCome) {
  // All roots are searched before a pass is built, because a camera under one root can see
  // renderers under another.
  std::vector<Camera*> cameras;
  std::vector<Renderer*> renderers;
  for (const GameObject* root : scene.rootGameObjects()) {
    for (Camera* camera : root->getComponentsInChildren<Camera>())
      if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    for (Renderer* renderer : root->getComponentsInChildren<Renderer>(true)) renderers.push_back(renderer);
  }
  std::vector<RenderPass> passes;
  for (Camera* camera : cameras) {
    RenderPass pass = passOf(*camera);  // its viewport is the backend's own while it readies
    addRenderersSeen(pass, *camera, renderers);
    passes.push_back(std::move(pass));
  }
  for (const DrawsToCome::LaterCamera& later : toCome.cameras) {
    if (!later.camera || !later.like) continue;
    RenderPass pass = passOf(*later.camera);
    pass.target = later.like.get();
    pass.samples = later.like->antiAliasing();
    addRenderersSeen(pass, *later.camera, renderers);
    passes.push_back(std::move(pass));
  }
  return passes;
}

std::size_t prepareDrawStates(const Scene& scene, const DrawsToCome& toCome) {
  RenderBackend& backend = RenderSystem::current().backend();
  if (!backend.wantsFrames()) return 0;
  const std::vector<RenderPass> passes = preparationPasses(scene, toCome);
  for (const Material* material : toCome.materials)
    if (material) backend.prepare(*material);
  for (const RenderPass& pass : passes) backend.prepare(pass);
  // The overlay's draws differ by the kind of texture they show (render textures among them).
  std::vector<const Texture*> textures{nullptr};
  // The list and this set both start with null, so graphics without a texture add no second null
  // entry. Two graphics showing T and one showing nothing give {null, T}.
  std::unordered_set<const Texture*> seen{nullptr};
  for (const GameObject* root : scene.rootGameObjects())
    for (const Graphic* graphic : root->getComponentsInChildren<Graphic>(true))
      if (const std::shared_ptr<Texture>& t = graphic->mainTexture(); t && seen.insert(t.get()).second)
        textures.push_back(t.get());
  backend.prepareUi(textures);
  return passes.size();
}

}  // namespace eng
