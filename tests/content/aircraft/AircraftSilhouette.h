#pragma once
// Cheap orthographic pictures of a generated aircraft for tests and for looking at while developing:
// a coverage mask per view, and a shaded picture (optionally with the paint texture) of the top,
// side and front views side by side.

#include <cstdint>
#include <vector>

#include "content/aircraft/AircraftGeometry.h"
#include "engine/core/Png.h"
#include "engine/render/Texture2D.h"

namespace balsa::test {

enum class AircraftView {
  Top,    // from above, nose up the picture, right wing to the right
  Side,   // from the right, nose to the right
  Front,  // from ahead, the right wing on the picture's left
};

struct AircraftSilhouette {
  int width = 0;
  int height = 0;
  float unitsPerPixel = 0.0f;      // world units
  std::vector<std::uint8_t> mask;  // rows from the top, 1 where some triangle covers the pixel centre

  // World units squared covered.
  float coveredArea() const;
};

// The silhouette of every part (propeller discs excluded), fitted into `pixels` along its long side.
AircraftSilhouette aircraftSilhouette(const content::AircraftGeometry& geometry, AircraftView view, int pixels);

// Top, side and front views next to each other at one scale, lit from above, paint parts textured
// when `paint` is given. Debris pieces are drawn instead of the parts when `debris` is set.
eng::png::Image aircraftPicture(const content::AircraftGeometry& geometry, const eng::Texture2D* paint,
                                int pixelsPerView, bool debris = false);

}  // namespace balsa::test
