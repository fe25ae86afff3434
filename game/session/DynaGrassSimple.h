#pragma once
// Instanced grass scattered by ray casts over the object's local x-z rectangle (the object's local
// scale is the patch size): each attempt casts down onto HitLayer, is dropped where AvoidLayer lies on
// the way or within one unit above the ground, and places a blade tilted by Xrotation, laid onto the
// ground's normal and turned at random about world up. The scatter is redrawn whenever the object
// moves, turns, is rescaled or a setting changes; otherwise it is reused, one instanced draw a frame.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"

namespace DynaGrass {

class DynaGrassSimple : public eng::Behaviour {
 public:
  int Xrotation = 90;  // degrees about (-1, 0, 0)
  eng::LayerMask HitLayer;
  eng::LayerMask AvoidLayer;
  int Amount = 1;  // placement attempts
  float Scale = 1;
  std::shared_ptr<eng::Material> _material;
  std::shared_ptr<eng::Mesh> _mesh;
  // One per placed blade; never more than one instanced draw takes.
  std::optional<std::vector<eng::Matrix4x4>> matrices;

  eng::Vector3 ShooterScaleBack;
  eng::Vector3 ShooterEulerAnglesBack;
  eng::Vector3 positionBack;
  int AmountBack = 0;
  float ScaleBack = 0;
  int XrotationBack = 0;

  void onEnable() override;
  void update() override;

  void UpdateMatrix();

 private:
  bool unchanged(const eng::Vector3& scale, const eng::Vector3& position, const eng::Vector3& euler) const;
  void tryPlace(const eng::Vector3& down, float sx, float sz);
};

}  // namespace DynaGrass
