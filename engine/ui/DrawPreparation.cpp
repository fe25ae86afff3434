#include "engine/ui/DrawPreparation.h"

#include <memory>
#include <unordered_set>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"

namespace eng {

std::size_t prepareForDrawing(const Scene& scene) {
  RenderBackend& backend = RenderSystem::current().backend();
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

}  // namespace eng
