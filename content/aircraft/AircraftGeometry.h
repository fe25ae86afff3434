#pragma once
// The generated model of one aircraft: every named part as a mesh with its pivot, its parent part
// and its material slot, the crash debris, the engine mounts and the atlas the paint parts map into.
// Frame: +Z forward (nose), +Y up, +X right wing; origin halfway between nose and tail on the thrust
// line; world units (metres of the model times the scale). Built once per aircraft, then read-only.
//
// Part names (L and R are the left and right halves; stacked wings number from the lowest, "Wing1L"):
// "Fuselage", "Canopy", "Wing", "Aileron", "Flap", "Elevon", "HStab" and "Elevator" (a canard's
// foreplane is "Canard"), "VTail" and "Ruddervator", "Fin", "Rudder" (twin fins "FinL"/"FinR", a
// ventral one "FinLower"), "Boom", "Intake", "Nacelle<n>", "Propeller<n>", "PropDisc<n>" and
// "Nozzle<n>" (engines numbered from the left tip), "GearLeg<Nose|L|R|Tail>" carrying
// "Wheel<Nose|L|R|Tail>" (the tail sitter's "Tail1".."Tail4"), "Float", "TipFloat", "Struts", "Guns".
// Debris: "DebrisNose", "DebrisMiddle", "DebrisTail", "DebrisWingL", "DebrisWingR". Kinds and sides
// are in each part's record, so code that needs "the ailerons" asks by kind, not by name.

#include <string_view>
#include <vector>

#include "content/aircraft/AircraftAtlas.h"
#include "content/aircraft/AircraftLayout.h"
#include "content/aircraft/AircraftPart.h"
#include "content/aircraft/AircraftRecord.h"
#include "engine/core/Bounds.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace content {

class AircraftGeometry {
 public:
  static constexpr float kWorldUnitsPerMetre = 3.33f;  // the game's world metre
  static constexpr int kTexturePixels = 512;           // side of the square base texture

  struct EngineMount {
    std::string propeller;  // part names; empty when the engine has none
    std::string disc;
    std::string nozzle;
    eng::Vector3 position;                     // thrust point (hub or nozzle exit), model frame
    eng::Vector3 direction{0.0f, 0.0f, 1.0f};  // thrust direction, model frame
  };

  static AircraftGeometry build(const AircraftRecord& spec, float worldUnitsPerMetre = kWorldUnitsPerMetre);

  // The blob shadow's quad ("ShadowQuad"): 10 x 10 world units in the XZ plane around the origin,
  // facing up, texture coordinates 0..1 along +X and +Z. The shadow component scales it by a tenth
  // of the aircraft's size, so it covers the aircraft.
  static eng::MeshData shadowQuadMesh();

  float scale() const { return scale_; }

  // Every part, each parent before its children; "Fuselage" first.
  const std::vector<AircraftPart>& parts() const { return parts_; }
  // The crash pieces ("Debris..."), hung on the root, painted from the same texture.
  const std::vector<AircraftPart>& debris() const { return debris_; }
  const AircraftPart* part(std::string_view name) const;
  std::vector<const AircraftPart*> partsOfKind(AircraftPartKind kind) const;

  // Engines numbered from the left wing tip to the right.
  const std::vector<EngineMount>& engines() const { return engines_; }
  const AircraftAtlas& atlas() const { return atlas_; }
  // The design the parts were made from, in metres.
  const AircraftLayout& layout() const { return layout_; }

  // Pose of a part's own frame in the model frame (world units), composed up its parents.
  eng::Vector3 modelPosition(const AircraftPart& part) const;
  eng::Quaternion modelRotation(const AircraftPart& part) const;
  eng::Vector3 toModel(const AircraftPart& part, const eng::Vector3& local) const;

  // Box around every part (debris excluded), model frame.
  eng::Bounds modelBounds() const;
  // Triangles of every part (debris excluded).
  std::size_t triangleCount() const;
  // Height of the ground under the main wheels (or the resting hull, floats or belly), model frame;
  // for the tail sitter, which stands on its tail, the lowest point of its tail wheels.
  float groundHeight() const { return groundY_; }

 private:
  // Index of `part` when it is one of parts_, else -1.
  int indexOf(const AircraftPart& part) const;

  std::vector<AircraftPart> parts_;
  std::vector<eng::Vector3> modelPositions_;  // parallel to parts_
  std::vector<eng::Quaternion> modelRotations_;
  std::vector<AircraftPart> debris_;
  std::vector<EngineMount> engines_;
  AircraftAtlas atlas_;
  AircraftLayout layout_;
  float scale_ = 1.0f;
  float groundY_ = 0.0f;
};

}  // namespace content
