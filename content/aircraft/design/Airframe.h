#pragma once
// The designer of an AircraftLayout, one step a file: the fuselage (with its canopy and intakes), the
// wings, the tail, the engines and the gear (with the struts). The steps share one Airframe: the
// record, the layout they fill, what kind of airframe the record makes (Airframe.cpp) and the
// measures each step leaves for the later ones. AircraftLayout::design runs them in order; a step
// reads only what the steps before it wrote. Metres, in the model frame of AircraftLayout.

#include <string>

#include "content/aircraft/AircraftLayout.h"
#include "content/aircraft/AircraftMeshBuilder.h"
#include "content/aircraft/AircraftRecord.h"
#include "engine/core/Vector3.h"

namespace content::design {

using Archetype = AircraftRecord::Archetype;
using Style = AircraftRecord::FuselageStyle;
using Power = AircraftRecord::EnginePlacement;
using Section = AircraftMeshBuilder::LoftSection;

// A spinner ahead of (or behind) a propeller hub on the fuselage's axis.
struct Spinner {
  float radius = 0.0f;
  float length = 0.0f;
  float hubZ = 0.0f;
};

// The two tail booms of a twin-boom type, from the engines (or plain booms) to the tail surfaces.
struct Booms {
  float x = 0.2f;  // either side of the centre line
  float y = 0.0f;
  float radius = 0.03f;
};

struct Airframe {
  explicit Airframe(const AircraftRecord& record);

  const AircraftRecord& spec;
  AircraftLayout out;

  // ---- what kind of airframe (set on construction) ----
  Style style = Style::Warbird;
  Power power = Power::NoseTractor;
  bool tailless = false;
  bool jet = false;  // engines without propellers
  float lengthM = 1.0f;
  float halfSpanM = 0.5f;
  float noseZ = 0.5f;
  float tailZ = -0.5f;
  float propRadius = 0.0f;

  // ---- left by the fuselage ----
  float outlineRadius = 0.05f;  // the fuselage radius its outline is drawn in (AircraftLayout's
                                // fuselageRadius is the widest half-width as built)
  float fuselageFrontZ = 0.5f;  // the ends of its loft, short of the nose and tail where engines sit
  float fuselageBackZ = -0.5f;
  Spinner noseSpinner;
  Spinner tailSpinner;  // a pusher's
  float tailNozzleLength = 0.0f;

  // ---- left by the wings ----
  float wingRootZ = 0.0f;
  float wingY = 0.0f;

  // ---- left by the tail and the engines ----
  bool boomTail = false;  // the tail waits for the booms the engines step builds
  float tailSitterWheelRadius = 0.03f;
  Booms booms;

  // A propeller at the nose: single-engine tractors, and the odd engine out of a wing-engined type.
  bool nosePropeller() const;
  float spinnerRadius(float maxRadius) const;
  float spinnerLength(float radius) const;

  // The fuselage as built so far.
  Section fuselageAt(float z) const { return out.fuselageAt(z); }
  float fuselageTop(float z) const;
  float fuselageBottom(float z) const;
  float fuselageHalfWidth(float z) const { return fuselageAt(z).halfWidth; }

  // The lowest wing half on `side`, and the one of a stack.
  const AircraftLayout::Surface& mainWing(AircraftSide side) const;
  const AircraftLayout::Surface& wingOfStack(int stack, AircraftSide side) const;
};

// A lofted pod (nacelle, boom, wing-tip float) along z from `front` to `back` at (x, y), widest
// (`radius`) a quarter of the way back; `frontRing` and `backRing` are its ends in radii.
struct Pod {
  std::string name;
  std::string parent;
  AircraftPartKind kind = AircraftPartKind::Nacelle;
  AircraftSide side = AircraftSide::Centre;
  float x = 0.0f;
  float y = 0.0f;
  float front = 0.0f;
  float back = 0.0f;
  float radius = 0.0f;
  float frontRing = 0.0f;
  float backRing = 0.0f;
  float exponent = 2.2f;
};
AircraftLayout::Body podBody(const Airframe& a, const Pod& pod);

// "Wing" + "L"/"R" for the halves, nothing for the centre.
std::string sideName(const std::string& base, AircraftSide side);
AircraftSide sideOf(float x);
float sideSign(AircraftSide side);

// ---- the steps, in the order AircraftLayout::design runs them ----
void fuselage(Airframe& a);        // Fuselage.cpp
void wings(Airframe& a);           // Wings.cpp
void tail(Airframe& a);            // Tail.cpp
void intakes(Airframe& a);         // Fuselage.cpp
void engines(Airframe& a);         // Engines.cpp
void keepTailInside(Airframe& a);  // Tail.cpp
void canopy(Airframe& a);          // Fuselage.cpp
void tipFloats(Airframe& a);       // Gear.cpp
void gear(Airframe& a);            // Gear.cpp
void struts(Airframe& a);          // Gear.cpp

// The tail surfaces of a twin-boom type, on the booms the engines step built (Tail.cpp).
void boomTail(Airframe& a);

}  // namespace content::design
