#pragma once
// Base of everything drawn in the world: a list of materials (one per sub-mesh), world bounds and the
// layer masks the cameras and lights test. A renderer is drawn while it is enabled and its object is
// active in the hierarchy.
//
// sharedMaterials are the material objects as given, possibly shared with other renderers.
// material()/materials() give this renderer its own copies, made on first use: changing them changes
// this renderer only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace eng {

class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // The first material, or null.
  std::shared_ptr<Material> sharedMaterial() const;
  // Replaces the first material (the list becomes one long when it was empty).
  void setSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of the first material, made from the shared one on first use (named
  // "<name> (Instance)"); null when there is no material.
  std::shared_ptr<Material> material();
  // Gives the renderer `material` as its own: later calls of material() return it uncopied.
  void setMaterial(std::shared_ptr<Material> material);
  // Own copies of every material.
  std::vector<std::shared_ptr<Material>> materials();
  std::size_t materialCount() const { return materials_.size(); }
  // The material drawing sub-mesh `index`: the one at that index, or the last one for sub-meshes
  // beyond the list; null without materials.
  const Material* materialForSubMesh(int index) const;

  // Axis-aligned box around what is drawn, in world units.
  virtual Bounds bounds() const;
  // The same box in the object's own frame (zero size at its origin when there is nothing to draw).
  virtual Bounds localBounds() const { return Bounds(); }
  // False while there is nothing to draw (no mesh, an empty one, no live particles): no camera is
  // handed it then.
  virtual bool hasSomethingToDraw() const { return true; }

  // Lights light this renderer only when their renderingLayerMask shares a bit with it.
  std::uint32_t renderingLayerMask = 1;
  // Stored for the scene code; this renderer draws no shadow maps.
  bool castShadows = true;
  bool receiveShadows = true;
  // Among transparent renderers at the same queue: higher draws later.
  int sortingOrder = 0;

  // Drawn by at least one camera in the last rendered frame.
  bool isVisible() const { return visible_; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class RenderSystem;
  std::shared_ptr<Material> ownCopy(std::size_t index);

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<std::shared_ptr<Material>> instances_;  // this renderer's own copies, same indices
  bool visible_ = false;
};

}  // namespace eng
