/*
 * Registers the text names of four layer numbers with the physics engine, one setLayerName call
 * for each.
 */
#include "content/aircraft/AircraftLayers.h"

#include "engine/physics/Physics.h"

namespace content {

void AircraftLayers::name() {
  eng::Physics::setLayerName(kAircraft, "Aircraft");
  eng::Physics::setLayerName(kGround, "Ground");
  eng::Physics::setLayerName(kRoad, "Road");
  eng::Physics::setLayerName(kCenario, "Cenario");
}

}  // namespace content
