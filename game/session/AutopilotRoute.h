#pragma once
// The scripted pilot's way to a target as seen from above: the shortest path made of turns of one
// radius and straight lines from where the aircraft is, on the heading it flies. To a point (a
// balloon, a corner of the circuit) it is a turn and a straight; to a point that must be crossed on
// a given heading (the way in to a ring or an arch) a turn, a straight and a turn onto that heading.
// The pilot plans afresh every frame and flies the first part, so a turn flown wider or later than
// planned is made good by the next plan.
//
// Positions are on the ground plane: world (x, z) as a Vector2 (x, y). Headings are in radians,
// clockwise from +z as a compass reads; a turn is +1 to the right (clockwise seen from above) and -1 to
// the left. Lengths are in world units.

#include "engine/core/Vector2.h"

struct AutopilotRoute {
  struct Pose {
    eng::Vector2 position;
    float heading = 0;
  };

  bool valid = false;      // false: no such route (the radius is not positive, or the point lies inside
                           // every circle the aircraft could turn on)
  int firstTurn = 0;       // +1 right, -1 left
  float firstAngle = 0;    // radians turned before the straight, 0..4π (once more round, to climb)
  eng::Vector2 straightFrom, straightTo;
  int secondTurn = 0;      // 0 when the route ends on the straight
  float secondAngle = 0;   // radians, 0..2π
  float length = 0;        // along the whole route
  float radius = 0;        // of its turns

  // To `point`, ending on whatever heading the straight gives: the shorter of a turn toward it and one
  // the other way round. A point inside the circle of the turn toward it cannot be reached that way.
  // With `atLeast`, the shortest route of at least that length, going once more round the circle if
  // need be, or else the longest (the height to climb on the way may need a longer way round).
  static AutopilotRoute toPoint(const Pose& from, eng::Vector2 point, float radius, float atLeast = 0);
  // To `to.position`, ending on `to.heading`: the shortest of the four turn-straight-turn routes (with
  // `atLeast`, as above).
  static AutopilotRoute toPose(const Pose& from, const Pose& to, float radius, float atLeast = 0);

  // The unit vector of a heading, world (x, z).
  static eng::Vector2 headingVector(float heading);
  // The heading of a vector; 0 for a zero vector.
  static float headingOf(eng::Vector2 v);
};
