#pragma once
// Chooses the scale factor of the root canvas on its object, so a layout authored for one screen size
// fits others.
//
// ScaleWithScreenSize (the default) compares the screen with the reference resolution (1920 × 1080):
// MatchWidthOrHeight blends the width ratio (match 0) and the height ratio (match 1) logarithmically,
// so 0.5 on a screen twice as wide and half as high gives 1; Expand takes the smaller ratio (the whole
// reference fits), Shrink the larger. ConstantPixelSize uses a fixed factor; ConstantPhysicalSize keeps
// one canvas unit at one physical unit from the screen's dots per inch.

#include "engine/core/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class CanvasScaler : public UIBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
  enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

  ScaleMode uiScaleMode() const { return mode_; }
  void setUiScaleMode(ScaleMode mode);
  Vector2 referenceResolution() const { return reference_; }
  // Each side at least 0.00001.
  void setReferenceResolution(Vector2 resolution);
  ScreenMatchMode screenMatchMode() const { return match_; }
  void setScreenMatchMode(ScreenMatchMode mode);
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  // Clamped to 0..1.
  void setMatchWidthOrHeight(float match);
  float scaleFactor() const { return constantScale_; }
  void setScaleFactor(float factor);
  Unit physicalUnit = Unit::Points;
  float fallbackScreenDPI = 96;

  // The factor for a screen of that size in pixels and resolution in dots per inch.
  float computeScaleFactor(Vector2 screenSize, float dpi) const;

  void onEnable() override;
  void onDisable() override;
  std::string typeName() const override { return "CanvasScaler"; }

 private:
  void changed();

  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 reference_{1920, 1080};
  ScreenMatchMode match_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 1;
  float constantScale_ = 1;
};

}  // namespace eng
