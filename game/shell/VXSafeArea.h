#pragma once
// Fits a canvas's content (its first child) to the screen's safe area, the part not covered by
// notches and rounded corners, once before the first frame; then reports orientation changes (on a
// phone) or screen-size changes (elsewhere). The safe area is read once, at creation.

#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

class VXSafeArea : public eng::Behaviour {
 public:
  eng::Event<> onOrientationChange;
  eng::Event<> onResolutionChange;
  bool screenChangeVarsInitialized = false;
  eng::ScreenOrientation lastOrientation = eng::ScreenOrientation::PortraitUpsideDown;
  eng::Vector2 lastResolution{0, 0};  // screen pixels
  eng::Vector2 lastSafeArea{0, 0};    // size of the safe area last applied, pixels
  eng::Vector2 wantedReferenceResolution{1920, 1080};
  eng::Ref<eng::Camera> wantedCanvasCamera;
  eng::Ref<eng::Canvas> canvas;
  eng::Ref<eng::CanvasScaler> scaler;
  eng::Ref<eng::RectTransform> rectTransform;
  eng::Ref<eng::RectTransform> safeAreaTransform;
  eng::Rect safeArea;  // screen pixels, origin bottom-left

  // The last change found a landscape screen.
  bool isLandscape() const { return isLandscape_; }

  void awake() override;
  void start() override;
  void update() override;

  // Sets the anchors of the content to the safe area's share of the canvas's pixel rectangle. Does
  // nothing without content or for a canvas of zero size.
  void applySafeArea();
  void SetAllCanvasCamera(eng::Camera* camera);
  eng::Vector2 CanvasSize() const;
  eng::Vector2 SafeAreaSize() const;
  eng::Vector2 GetReferenceResolution() const;
  void SetAllReferenceResolutions(eng::Vector2 resolution);

 private:
  void recordReferenceResolution();

  bool isLandscape_ = false;
};
