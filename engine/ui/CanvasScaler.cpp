/*
 * Setters store their value, clamped where a limit applies, and then have the Canvas on the same
 * object redo its screen layout. Enabling and disabling do the same, and an object without a
 * Canvas is left alone. computeScaleFactor only reads the settings and turns a screen size and dpi
 * into a factor.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

void CanvasScaler::changed() {
  if (Canvas* c = getComponent<Canvas>()) c->updateScreenLayout();
}

void CanvasScaler::setUiScaleMode(ScaleMode mode) {
  mode_ = mode;
  changed();
}

void CanvasScaler::setReferenceResolution(Vector2 resolution) {
  // The floor keeps the divisions in computeScaleFactor away from zero.
  reference_ = Vector2(std::max(resolution.x, 0.00001f), std::max(resolution.y, 0.00001f));
  changed();
}

void CanvasScaler::setScreenMatchMode(ScreenMatchMode mode) {
  match_ = mode;
  changed();
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
  matchWidthOrHeight_ = math::clamp01(match);
  changed();
}

void CanvasScaler::setScaleFactor(float factor) {
  constantScale_ = std::max(factor, 0.0001f);
  changed();
}

void CanvasScaler::onEnable() { changed(); }
void CanvasScaler::onDisable() { changed(); }

float CanvasScaler::computeScaleFactor(Vector2 screen, float dpi) const {
  switch (mode_) {
    case ScaleMode::ConstantPixelSize:
      return constantScale_;
    case ScaleMode::ScaleWithScreenSize: {
      const float rw = screen.x / reference_.x;
      const float rh = screen.y / reference_.y;
      switch (match_) {
        case ScreenMatchMode::MatchWidthOrHeight:
          // Ratios 4 and 1 at match 0.5 have logarithms 2 and 0, which meet at 1 and give 2; a
          // plain average would give 2.5.
          return std::exp2(math::lerp(std::log2(rw), std::log2(rh), matchWidthOrHeight_));
        case ScreenMatchMode::Expand:
          return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
          return std::max(rw, rh);
      }
      return 1;
    }
    case ScaleMode::ConstantPhysicalSize: {
      // A dpi of zero or less uses the fallback; 96 dpi in points gives 96 / 72, about 1.33.
      const float d = dpi > 0 ? dpi : fallbackScreenDPI;
      float perInch = 72;
      switch (physicalUnit) {
        case Unit::Centimeters: perInch = 2.54f; break;
        case Unit::Millimeters: perInch = 25.4f; break;
        case Unit::Inches: perInch = 1; break;
        case Unit::Points: perInch = 72; break;
        case Unit::Picas: perInch = 6; break;
      }
      return d / perInch;
    }
  }
  return 1;
}

}  // namespace eng
