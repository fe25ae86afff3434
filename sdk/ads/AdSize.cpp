/*
 * Converts between pixels and points using the screen's dpi at the moment of the call.
 */
#include "sdk/ads/AdSize.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace sdk::ads {
namespace {

float pixelsPerPoint() {
  const float dpi = eng::Screen::dpi();
  // Without a usable dpi, one pixel counts as one point.
  return dpi > 0 ? dpi / 160.0f : 1.0f;
}

}  // namespace

AdSize AdSize::fullWidthAdaptive() {
  const int width = static_cast<int>(std::lround(eng::Screen::width() / pixelsPerPoint()));
  // At 480 dpi, 1080 pixels make 360 points; 360 / 8 = 45 is raised to 50.
  return {width, std::clamp(width / 8, 50, 90)};
}

float AdSize::heightInPixels() const { return std::round(static_cast<float>(height) * pixelsPerPoint()); }

}  // namespace sdk::ads
