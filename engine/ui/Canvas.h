#pragma once
// The root of a tree of UI elements, and the unit of draw and hit order.
//
// A root screen-space canvas covers the screen: its RectTransform is driven to the screen size divided
// by the scale factor, with its world position at the screen centre and its scale equal to the scale
// factor, so that world coordinates under it are screen pixels (origin bottom-left). The camera mode
// keeps that same canvas space; the renderer draws it through `worldCamera` at `planeDistance`. A
// world-space canvas is placed by its own RectTransform and receives no pointer input from the event
// system.
//
// Order: canvases draw by sorting order (lowest first), equal orders by creation; a nested canvas
// draws inside its parent's layer unless it overrides sorting, in which case it is a layer of its own
// with its own sorting order. Inside a layer, graphics draw in hierarchy order (later siblings on top).
// Disabling a canvas hides everything under it.

#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIDrawItem.h"

namespace eng {

class Camera;

class Canvas : public UIBehaviour {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  RenderMode renderMode() const { return renderMode_; }
  void setRenderMode(RenderMode mode);
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void setOverrideSorting(bool v) { overrideSorting_ = v; }
  // The camera of a camera-mode canvas (set by the scene; the renderer uses it).
  Ref<Camera> worldCamera;
  float planeDistance = 100;
  bool pixelPerfect = false;
  float referencePixelsPerUnit = 100;

  // Screen pixels per canvas unit: from the CanvasScaler on the root canvas when there is one, else
  // the value set here (root canvases only). Nested canvases answer their root's.
  float scaleFactor() const;
  void setScaleFactor(float factor);
  // The screen area the canvas covers, in pixels.
  Rect pixelRect() const;

  bool isRootCanvas() const;
  Canvas& rootCanvas();
  const Canvas& rootCanvas() const;
  // Sorting order of the layer this canvas draws in.
  int renderOrder() const;
  bool isScreenSpace() const { return rootCanvas().renderMode_ != RenderMode::WorldSpace; }

  // A root screen-space canvas takes the present screen size and scale factor.
  void updateScreenLayout();
  // Every registered canvas takes the present screen size now (the event system does this each frame).
  static void forceUpdateCanvases();

  // This canvas's layer and those of its nested override-sorted canvases, in draw order.
  std::vector<UIDrawItem> collectDrawList();

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  std::string typeName() const override { return "Canvas"; }

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
};

}  // namespace eng
