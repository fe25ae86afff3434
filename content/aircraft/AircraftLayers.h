#pragma once
// The physics and render layers the aircraft and the ground they fly over use. The aircraft parts sit
// on "Aircraft" (the nose camera hides it); the blob shadow and the ground rules look for "Road",
// "Ground" and "Cenario".

namespace content {

struct AircraftLayers {
  static constexpr int kAircraft = 8;
  static constexpr int kGround = 9;
  static constexpr int kRoad = 10;
  static constexpr int kCenario = 11;

  // Names the four layers in the running engine's physics world.
  static void name();
};

}  // namespace content
