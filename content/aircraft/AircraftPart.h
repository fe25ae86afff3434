#pragma once
// One named piece of a generated aircraft model: its mesh, where it hangs in the part tree and which
// material it takes. Frames: +Z forward (nose), +Y up, +X right wing; lengths in world units.

#include <string>

#include "engine/core/MeshData.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace content {

// clang-format off
enum class AircraftPartKind {
  Fuselage, Canopy, Wing, Aileron, Flap, Elevon, HorizontalTail, Elevator, VerticalTail, Rudder,
  Ruddervator, Boom, Nacelle, Intake, Nozzle, Propeller, PropellerDisc, Strut, GearLeg, Wheel, Float,
  Skid, Gun, Debris,
};
// clang-format on

// The material a part's renderer takes. Paint parts share the square base texture and map into it
// without overlapping; the others take plain materials of the assembler's choosing.
enum class AircraftMaterialSlot { Paint, Glass, Metal, Tyre, Propeller, PropellerDisc };

enum class AircraftSide { Left = -1, Centre = 0, Right = 1 };

struct AircraftPart {
  std::string name;
  std::string parent;  // the parent part's name; empty for a part hung on the model root
  AircraftPartKind kind = AircraftPartKind::Fuselage;
  AircraftMaterialSlot material = AircraftMaterialSlot::Paint;
  AircraftSide side = AircraftSide::Centre;

  // The pivot in the parent's frame (the model root's for a root part), world units.
  eng::Vector3 localPosition;
  eng::Quaternion localRotation;
  // Vertices in the part's own frame (around its pivot), world units; one sub-mesh.
  eng::MeshData mesh;

  // In the part's own frame, unit length. Control surfaces: the hinge line, always +X, turned so a
  // positive angle moves the trailing edge down (to the right for rudders, toward the lower face for
  // V-tail surfaces). Retracting gear legs: the fold axis, always +X, a positive angle folds the leg
  // up (main legs inward, nose and tail legs backward). Propellers and their discs: the spin axis.
  // Zero for every other part.
  eng::Vector3 axis;
  bool retracts = false;  // a gear leg that folds away

  // Paint parts: the size of the surface the texture coordinates stretch over (along u, along v),
  // world units; the atlas gives every paint part room in proportion to it.
  eng::Vector2 uvExtent;

  // Debris pieces: the share of the aircraft's mass the piece carries (the pieces add up to 1).
  float massFraction = 0.0f;
};

}  // namespace content
