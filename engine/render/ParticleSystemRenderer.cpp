/*
 * Looks up the ParticleSystem on the same object at each call and answers from it; with none, the
 * bounds shrink to a zero-size box at the object's position and there is nothing to draw.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {

ParticleSystemRenderer::ParticleSystemRenderer() {
  // Without a running engine there is no render system to hold the shared material, so none is
  // assigned here.
  if (Engine::tryCurrent()) setSharedMaterial(RenderSystem::current().defaultParticleMaterial());
}

const ParticleSystem* ParticleSystemRenderer::particleSystem() const { return getComponent<ParticleSystem>(); }

Bounds ParticleSystemRenderer::bounds() const {
  const ParticleSystem* ps = particleSystem();
  return ps ? ps->worldBounds() : Bounds(transform().position(), Vector3::zero());
}

bool ParticleSystemRenderer::hasSomethingToDraw() const {
  const ParticleSystem* ps = particleSystem();
  return ps && ps->particleCount() > 0;
}

Bounds ParticleSystemRenderer::localBounds() const {
  const Bounds world = bounds();
  return Bounds(transform().inverseTransformPoint(world.center), world.size());
}

}  // namespace eng
