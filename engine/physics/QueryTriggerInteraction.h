#pragma once
// Whether a ray cast, sphere cast or overlap query reports trigger colliders.

namespace eng {

enum class QueryTriggerInteraction {
  UseGlobal,  // the world's queriesHitTriggers setting (false unless changed)
  Ignore,
  Collide,
};

}  // namespace eng
