#pragma once
// One pivot record of an authored aircraft: which kind of part, the reference it was placed from, the
// pivot the part turns about and the part's collider.

#include "engine/core/Ref.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/Transform.h"
#include "game/shell/VX_STATICS.h"

struct VXAircraftPivotsConfig {
  VX_STATICS::AIRCRAFT_PIVOTS pivotType = VX_STATICS::AIRCRAFT_PIVOTS::NONE;
  eng::Ref<eng::Transform> reference;
  eng::Ref<eng::Transform> pivot;
  eng::Ref<eng::MeshCollider> meshCollider;
};
