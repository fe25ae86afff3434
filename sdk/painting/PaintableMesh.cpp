/*
 * Looks the collider up on every call, so one added after awake's warning is still found.
 */
#include "sdk/painting/PaintableMesh.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace sdk::painting {

eng::MeshCollider* PaintableMesh::collider() const { return getComponent<eng::MeshCollider>(); }

void PaintableMesh::awake() {
  if (!collider()) eng::log::warning("[Painting] " + gameObject().name() + " has no mesh collider to paint on");
}

}  // namespace sdk::painting
