#pragma once
// The aircraft's blob shadow: a textured quad ("ShadowQuad") kept at the top of the scene, laid on the
// ground straight under the centre of the fuselage renderers, turned with the aircraft's heading and
// shrunk by its bank (width) and pitch (length), each by up to half. The quad shows only while this
// component is enabled and active, and goes with it.

#include <memory>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/shell/VXDecalShadowInterface.h"

class VXAeromodelo;

class VXDecalShadow : public VXDecalShadowInterface {
 public:
  static constexpr float kRayStartAbove = 5;   // world units above the marker
  static constexpr float kRayLength = 1000;    // world units
  static constexpr float kLiftAboveGround = 0.05f;

  std::shared_ptr<eng::Material> materialDecal;  // no operation reads it
  std::shared_ptr<eng::Texture2D> textureDecal;  // the shadow's picture
  float defaultSize = 1;                         // no operation reads it
  eng::Ref<eng::GameObject> projector;           // a projected shadow to switch off, if any
  std::vector<eng::Ref<eng::Transform>> interestPoints;  // no operation reads them

  eng::Ref<eng::GameObject> quadShadow;
  eng::LayerMask shadowRaycastLayers;  // "Road", "Ground" and "Cenario"
  eng::Quaternion shadowStartRotation;
  eng::Ref<VXAeromodelo> aeromodelo;  // the aircraft on this object tree's root
  bool hasAeromodelo = false;
  eng::Vector3 scaleByRootRotation;  // world units, before the division by 10
  eng::Ref<eng::GameObject> centerOfRenderers;
  eng::Vector3 renderersSize;  // world units

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;
  void onDestroy() override;
  void initOnMenuCustom() override;

 private:
  void createQuad();
  void measureFuselage();
  void showQuad(bool show);
};
