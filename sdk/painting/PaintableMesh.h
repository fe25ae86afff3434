#pragma once
// Marks an object as a surface that brushes paint on. Brushes find it through the mesh collider on
// the same object, which must be non-convex when a brush hits it: only triangle-mesh hits carry the
// hit triangle and its texture coordinate.

#include "engine/physics/MeshCollider.h"
#include "engine/scene/Behaviour.h"

namespace sdk::painting {

class PaintableMesh : public eng::Behaviour {
 public:
  // The collider brushes hit; null (logged once, at awake) when the object has none.
  eng::MeshCollider* collider() const;

  void awake() override;
};

}  // namespace sdk::painting
