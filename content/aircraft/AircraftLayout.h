#pragma once
// The design of one aircraft in metres, before any mesh exists: the lofted bodies, the lifting
// surfaces with their control surfaces, the engines, the gear and the struts, placed in the model
// frame (+Z forward, +Y up, +X right wing, origin halfway from nose to tail on the thrust line).
// AircraftGeometry turns it into parts; AircraftPaint reads it to place markings. The designer that
// makes it from a record is content/aircraft/design/, one step a file.

#include <string>
#include <vector>

#include "content/aircraft/AircraftMeshBuilder.h"
#include "content/aircraft/AircraftPart.h"
#include "content/aircraft/AircraftRecord.h"
#include "engine/core/Vector3.h"

namespace content {

struct AircraftLayout {
  // The nose-up attitude, degrees, at which a nose-wheel aircraft rotated about its main wheels still
  // keeps its tail, fins and nozzles off the ground: the take-off's 12 degrees and some spring.
  static constexpr float kRotationClearanceDeg = 15;

  // A lofted body: fuselage, canopy, nacelle, boom, float, intake.
  struct Body {
    std::string name;
    std::string parent;
    AircraftPartKind kind = AircraftPartKind::Fuselage;
    AircraftMaterialSlot material = AircraftMaterialSlot::Paint;
    AircraftSide side = AircraftSide::Centre;
    std::vector<AircraftMeshBuilder::LoftSection> sections;  // front to back
    int ringSegments = 16;
    eng::Vector3 pivot;
  };

  // A control surface cut from the rear of a lifting surface between two span fractions.
  struct Control {
    std::string name;
    AircraftPartKind kind = AircraftPartKind::Aileron;
    float from = 0.5f;  // span fractions, 0 root, 1 tip
    float to = 0.95f;
    float chordFraction = 0.25f;  // of the local chord, at both ends
  };

  // A wing, tailplane, fin or foreplane half. Straight leading edge (swept by sweepDeg along chordDir)
  // except for elliptical planforms, whose quarter-chord line is the straight one.
  struct Surface {
    std::string name;
    std::string parent;
    AircraftPartKind kind = AircraftPartKind::Wing;
    AircraftSide side = AircraftSide::Centre;
    int stack = 1;                           // 1 for the lowest wing of a stack
    eng::Vector3 root;                       // leading edge at the root
    eng::Vector3 spanDir{1.0f, 0.0f, 0.0f};  // unit, root to tip
    eng::Vector3 chordDir{0.0f, 0.0f, -1.0f};
    float length = 1.0f;  // root to tip along spanDir
    float rootChord = 0.2f;
    float tipChord = 0.15f;
    float sweepDeg = 0.0f;
    bool elliptical = false;
    float rootThickness = 0.12f;  // of the chord
    float tipThickness = 0.1f;
    AircraftMeshBuilder::Airfoil airfoil = AircraftMeshBuilder::Airfoil::Symmetric;
    // A leading-edge extension (glove, strake): the leading edge runs strakeLength further forward
    // at the root, the extra chord falling linearly to nothing at span fraction strakeSpan.
    float strakeSpan = 0.0f;
    float strakeLength = 0.0f;
    std::vector<Control> controls;

    float chordAt(float s) const;
    eng::Vector3 leadingEdgeAt(float s) const;
    float thicknessAt(float s) const;
    // Unit normal of the panel toward its upper face: upward for wings and tailplanes (V-tails
    // included), to the left (-X) for fins, so their lower face is on the right.
    eng::Vector3 up() const;
    // Area-weighted quarter-chord point (the surface's aerodynamic centre).
    eng::Vector3 aerodynamicCentre() const;
    // The trailing edge's rearmost z relative to the root's leading edge (negative).
    float aftOffset() const;
  };

  struct Propeller {
    std::string name;  // "Propeller<n>"
    std::string disc;  // "PropDisc<n>"
    std::string parent;
    eng::Vector3 hub;  // centre of the blade plane
    float radius = 0.15f;
    int blades = 2;
    float spinnerRadius = 0.02f;
    float spinnerLength = 0.03f;
    bool pusher = false;   // the spinner points backward
    bool folding = false;  // narrow glider blades
    AircraftSide side = AircraftSide::Centre;
  };

  struct Nozzle {
    std::string name;  // "Nozzle<n>"
    std::string parent;
    eng::Vector3 front;  // centre of the nozzle's joint with its body
    float frontRadius = 0.03f;
    float exitRadius = 0.025f;
    float length = 0.03f;
    bool bell = false;  // a rocket bell that widens backward
    AircraftSide side = AircraftSide::Centre;
    eng::Vector3 exit() const { return front - eng::Vector3(0.0f, 0.0f, length); }
  };

  struct Engine {
    std::string propeller;  // part names, empty when absent
    std::string disc;
    std::string nozzle;
    eng::Vector3 thrustPoint;
  };

  // A gear leg from its attachment down to the wheel axle (axle along X).
  struct Leg {
    std::string leg;    // "GearLeg<Nose|L|R|Tail...>"
    std::string wheel;  // "Wheel<...>"
    std::string parent;
    AircraftSide side = AircraftSide::Centre;
    eng::Vector3 top;
    eng::Vector3 axle;
    float wheelRadius = 0.03f;
    float wheelWidth = 0.012f;
    float strutRadius = 0.003f;
    bool retracts = false;
    eng::Vector3 foldToward;  // model frame: where the wheel swings to when the leg folds
  };

  struct Strut {
    eng::Vector3 a;
    eng::Vector3 b;
    float halfWidth = 0.003f;
  };

  float lengthM = 1.0f;
  float spanM = 1.0f;
  float fuselageRadius = 0.05f;  // the largest half-width of the fuselage
  std::vector<Body> bodies;      // the fuselage first
  std::vector<Surface> surfaces;
  std::vector<Propeller> propellers;
  std::vector<Nozzle> nozzles;
  std::vector<Engine> engines;  // numbered from the left wing tip to the right
  std::vector<Leg> legs;
  std::vector<Strut> struts;
  std::vector<Strut> guns;  // barrels (radius in halfWidth)
  float groundY = 0.0f;     // wheel contact height under the main gear, model frame

  const Body& fuselage() const { return bodies.front(); }
  // The fuselage cross-section at z (interpolated; the nearest end outside it).
  AircraftMeshBuilder::LoftSection fuselageAt(float z) const;
  const Surface* surface(const std::string& name) const;

  static AircraftLayout design(const AircraftRecord& spec);
};

}  // namespace content
