#pragma once
// Which colliders a ray cast, sphere cast or overlap query may report.

#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"

namespace eng {

class Collider;
class Rigidbody;

struct QueryFilter {
  int layerMask = LayerMask::kDefaultRaycastLayers;
  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
  // Never reported: every collider of this body (a caster looking out from inside its own shape) ...
  const Rigidbody* ignoreBody = nullptr;
  // ... and this one collider.
  const Collider* ignoreCollider = nullptr;
};

}  // namespace eng
