#pragma once
// Draws the particles of the ParticleSystem on the same object with its first material, as quads
// that face the camera (or lie flat, or stand upright, or stretch along their velocity).

#include <memory>

#include "engine/render/Renderer.h"

namespace eng {

class ParticleSystem;

enum class ParticleSystemRenderMode { Billboard, Stretch, HorizontalBillboard, VerticalBillboard };
enum class ParticleSystemSortMode { None, Distance, OldestInFront, YoungestInFront };

class ParticleSystemRenderer : public Renderer {
 public:
  // Takes the default particle material (alpha blended, soft round sprite).
  ParticleSystemRenderer();

  ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
  ParticleSystemSortMode sortMode = ParticleSystemSortMode::None;
  float lengthScale = 2.0f;    // Stretch: quad length in particle sizes
  float velocityScale = 0.0f;  // Stretch: extra length per unit of speed

  // The system on this object, or null.
  const ParticleSystem* particleSystem() const;
  // Around the particles, in world units.
  Bounds bounds() const override;
  Bounds localBounds() const override;
  bool hasSomethingToDraw() const override;
};

}  // namespace eng
