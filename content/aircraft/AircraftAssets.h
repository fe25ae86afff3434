#pragma once
// Everything generated once per aircraft and shared by every copy of its model: the parts' meshes,
// the materials, the painted base texture and the shadow picture, the engine and crash sounds, and the
// flight values. The engine's resources keep one per key ("AircraftAssets/<key>") until their cache is
// cleared; copies of the model share them, and the paint component gives each copy its own
// fuselage material.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/aircraft/AircraftFlightTuning.h"
#include "content/aircraft/AircraftGeometry.h"
#include "content/aircraft/AircraftPart.h"
#include "content/aircraft/AircraftRecord.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace content {

struct AircraftAssets {
  AircraftRecord spec;
  AircraftGeometry geometry;
  AircraftFlightTuning tuning;

  std::shared_ptr<eng::Texture2D> paintTexture;   // square RGBA8, the paint parts' atlas
  std::shared_ptr<eng::Texture2D> shadowTexture;  // the blob shadow's picture
  std::vector<std::shared_ptr<eng::Mesh>> partMeshes;    // parallel to geometry.parts()
  std::vector<std::shared_ptr<eng::Mesh>> debrisMeshes;  // parallel to geometry.debris()
  std::map<AircraftMaterialSlot, std::shared_ptr<eng::Material>> materials;

  std::shared_ptr<eng::AudioClip> idleSound;  // null for an aircraft without an engine sound
  std::shared_ptr<eng::AudioClip> fullThrottleSound;
  std::vector<std::shared_ptr<eng::AudioClip>> crashSounds;

  static std::shared_ptr<AircraftAssets> build(const AircraftRecord& spec);

  const std::shared_ptr<eng::Material>& material(AircraftMaterialSlot slot) const { return materials.at(slot); }
};

}  // namespace content
