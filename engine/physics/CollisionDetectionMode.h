#pragma once
// How a moving body is kept from passing through thin or small colliders.

namespace eng {

enum class CollisionDetectionMode {
  // Overlaps are tested at the end of each fixed step only.
  Discrete,
  // The body's motion within a step is swept, so a fast body does not tunnel through the ground.
  Continuous,
};

}  // namespace eng
