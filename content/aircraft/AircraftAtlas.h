#pragma once
// Where each painted part of an aircraft lands in its square base texture. Regions are whole-pixel
// rectangles that never overlap, each with a gutter around it, sized in proportion to the surface
// they cover so a texel spans about the same area of every part.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace content {

class AircraftAtlas {
 public:
  struct Request {
    std::string part;
    eng::Vector2 extent;  // the surface's size along u and v (any unit, the same for every request)
  };
  struct Region {
    std::string part;
    eng::Rect rect;  // texture coordinates, 0..1, v = 0 at the bottom row
  };

  AircraftAtlas() = default;

  // Shelf-packs the requests (tallest first) into a texture of `texturePixels` squared, leaving
  // `paddingPixels` free around every region, at the largest common scale that fits. A request
  // with a non-positive extent still gets the smallest region.
  static AircraftAtlas pack(const std::vector<Request>& requests, int texturePixels, int paddingPixels = 3);

  // The region of `part`, or nullopt when the part is not painted.
  std::optional<eng::Rect> region(std::string_view part) const;
  const std::vector<Region>& regions() const { return regions_; }
  int texturePixels() const { return texturePixels_; }
  // Pixels per unit of the request extents.
  float scale() const { return scale_; }

  // Maps texture coordinates of a part's own 0..1 square into its region.
  static eng::Vector2 toRegion(const eng::Rect& region, eng::Vector2 uv) {
    return {region.x + uv.x * region.width, region.y + uv.y * region.height};
  }

 private:
  std::vector<Region> regions_;
  int texturePixels_ = 0;
  float scale_ = 0.0f;
};

}  // namespace content
