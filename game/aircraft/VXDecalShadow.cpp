/*
 * Keeps a flat shadow quad on the ground beneath the aircraft. awake creates the quad and measures
 * the fuselage, and lateUpdate then casts a ray down from the fuselage centre to place, turn and
 * scale it. The quad is not a child of the aircraft, so showing, hiding and destroying it are done
 * here explicitly.
 */
#include "game/aircraft/VXDecalShadow.h"

#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/menu/VXCustomizationOnAirplane.h"

namespace math = eng::math;
using eng::Vector3;

void VXDecalShadow::awake() {
  if (projector) projector->setActive(false);
  createQuad();
  eng::GameObject& root = transform().root().gameObject();
  aeromodelo = root.getComponent<VXAeromodelo>();
  // Without a VXAeromodelo on the root object nothing is measured, and lateUpdate leaves the quad
  // alone. The scale set here holds until lateUpdate replaces it with the measured size.
  if (aeromodelo) {
    hasAeromodelo = true;
    if (quadShadow)
      quadShadow->transform().setLocalScale({aeromodelo->Wingspan / 10, 0.1f, aeromodelo->Lenght / 10});
  }
  shadowRaycastLayers = eng::LayerMask::getMask({"Road", "Ground", "Cenario"});
  if (!aeromodelo) return;
  measureFuselage();
}

void VXDecalShadow::createQuad() {
  auto model = eng::resources().loadPrefab("ShadowQuad");
  if (!model) return;
  eng::GameObject* quad = eng::instantiate(*model);
  if (!quad) return;
  quadShadow = quad;
  shadowStartRotation = quad->transform().rotation();
  quad->setName("ShadowQuad");
  if (auto* renderer = quad->getComponentInChildren<eng::Renderer>(true))
    if (auto own = renderer->material()) own->setTexture("_BaseMap", textureDecal);
}

// The centre is the mean of the enabled fuselage renderers' box centres; the size that of the box
// around all of them, both in world units.
void VXDecalShadow::measureFuselage() {
  eng::GameObject& root = aeromodelo->gameObject();
  auto* paint = root.getComponent<VXCustomizationOnAirplane>();
  Vector3 centreSum;
  Vector3 lo, hi;
  int count = 0;
  if (paint) {
    for (const auto& renderer : paint->materialFuselagem.lstRenders) {
      if (!renderer || !renderer->enabled()) continue;
      const eng::Bounds b = renderer->bounds();
      centreSum += b.center;
      // The first box seeds the limits; starting from zero vectors would stretch the box to the
      // world origin.
      lo = count == 0 ? b.min() : Vector3::min(lo, b.min());
      hi = count == 0 ? b.max() : Vector3::max(hi, b.max());
      ++count;
    }
  }
  if (count == 0) {
    eng::log::warning("[VXDecalShadow|awake] '" + root.name() +
                      "' lists no enabled fuselage renderer; the shadow stays under the aircraft's pivot");
    centreSum = root.transform().position();
    count = 1;
    lo = hi = centreSum;
  }
  // The size runs along the world axes in the pose at awake; lateUpdate takes x as the width and z
  // as the length.
  renderersSize = hi - lo;
  eng::GameObject& marker = root.addChild("CenterOfRenderers");
  marker.setLayer(root.layer());
  // The marker is a child of the aircraft, so the centre measured once follows it through every
  // later move and turn.
  marker.transform().setPosition(centreSum / static_cast<float>(count));
  centerOfRenderers = marker;
}

void VXDecalShadow::onEnable() { showQuad(true); }
void VXDecalShadow::onDisable() { showQuad(false); }

void VXDecalShadow::showQuad(bool show) {
  if (quadShadow) quadShadow->setActive(show);
}

void VXDecalShadow::lateUpdate() {
  if (!hasAeromodelo || !aeromodelo) return;
  const eng::Transform& root = aeromodelo->transform();
  eng::GameObject* quad = quadShadow.get();
  if (quad && centerOfRenderers) {
    eng::RaycastHit hit;
    const Vector3 origin = centerOfRenderers->transform().position() + Vector3::up() * kRayStartAbove;
    // If the ray hits nothing the quad keeps its last position, though its heading and scale still
    // update.
    if (eng::Physics::raycast(origin, Vector3::down(), hit, kRayLength, shadowRaycastLayers))
      quad->transform().setPosition(hit.point + Vector3::up() * kLiftAboveGround);
    quad->transform().setRotation(eng::Quaternion::identity());
    // Takes the heading alone, so the shadow stays level while the aircraft banks or climbs.
    quad->transform().setLocalEulerAngles({0, root.localEulerAngles().y + 180, 0});
  }
  // The height components of the right and forward axes tell how far the aircraft is banked and
  // pitched. Level flight gives 0 and the full size. A 30 degree bank gives 0.5, a factor of 0.75,
  // so a width of 2 becomes 1.5 and a scale of 0.15. Upright on a wing the width halves.
  const float u = root.right().y;
  const float f = root.forward().y;
  scaleByRootRotation = {(1 - math::abs(0.5f * u)) * renderersSize.x, 1, (1 - math::abs(0.5f * f)) * renderersSize.z};
  if (quad) quad->transform().setLocalScale(scaleByRootRotation / 10);
}

void VXDecalShadow::onDestroy() {
  hasAeromodelo = false;
  if (quadShadow) eng::destroy(quadShadow.get());
}

void VXDecalShadow::initOnMenuCustom() { showQuad(false); }
