#pragma once
// The transform of a UI element: a rectangle placed relative to its parent's rectangle.
//
// Units are canvas units (screen pixels divided by the canvas scale factor). The anchors are fractions
// of the parent's rectangle (0..1 each way, (0, 0) its bottom-left corner); the pivot is the fraction
// of this rectangle that the position refers to and that it rotates and scales about. Then:
//
//   size           = parent size × (anchorMax − anchorMin) + sizeDelta
//   local position = parent rect min + parent size × lerp(anchorMin, anchorMax, pivot) + anchoredPosition
//
// Layout is always current: every setter re-places this element at once and, when its size or pivot
// changed, its children, its UI components and the layout groups that depend on it. A RectTransform
// keeps its anchored layout (anchors, anchored position, size delta) when it moves under another
// parent. A parent that is not a RectTransform counts as a zero-size rectangle at its origin.
//
// A new RectTransform (GameObject::useTransform) starts centred on its parent's rectangle: anchors and
// pivot (0.5, 0.5), size 100 × 100, anchored position zero.

#include <array>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"

namespace eng {

class GameObject;

class RectTransform : public Transform {
 public:
  enum class Edge { Left, Right, Top, Bottom };
  enum class Axis { Horizontal = 0, Vertical = 1 };

  RectTransform();
  ~RectTransform() override;

  Vector2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vector2 v);
  void setAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void setPivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void setAnchoredPosition(Vector2 v);
  // x, y as anchoredPosition; z is the local z.
  Vector3 anchoredPosition3D() const;
  void setAnchoredPosition3D(const Vector3& v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void setSizeDelta(Vector2 v);
  // The bottom-left and top-right corners relative to the anchor corners.
  Vector2 offsetMin() const;
  void setOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void setOffsetMax(Vector2 v);

  // This rectangle in its own space: the pivot is at (0, 0).
  Rect rect() const;
  // The parent's rect(), or a zero rectangle when the parent is not a RectTransform.
  Rect parentRect() const;
  // Corners in world space (for screen-space canvases: screen pixels): bottom-left, top-left,
  // top-right, bottom-right.
  std::array<Vector3, 4> worldCorners() const;
  std::array<Vector3, 4> localCorners() const;

  // Keeps the anchors and sets the size along one axis.
  void setSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the element to one edge of its parent, `inset` from it, with that size along the edge's
  // axis (what layout groups do to their children).
  void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // A new child object with a RectTransform (live when this object is).
  RectTransform& addChild(std::string name);

  std::string typeName() const override { return "RectTransform"; }

  // Active for layout purposes: live objects as the engine sees them, trees under construction by
  // the active flags of the object and its ancestors.
  static bool activeForLayout(const GameObject& object);

 protected:
  void onParentChanged() override;
  void onChildrenChanged() override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class LayoutRebuilder;

  // Re-derives the anchored position when the local position was changed through the Transform API.
  void syncFromTransform() const;
  // Places this element from its layout values and tells dependants when the rectangle changed.
  void apply();
  void parentRectChanged();
  Vector2 anchorReference(const Rect& parentRect) const;
  void notifyRectChanged();
  void notifyLayoutOfParent();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchoredPosition_;
  // The parent rectangle the local position was last derived from, and that local position.
  mutable Rect placedIn_;
  mutable Vector3 placedAt_;
  Rect lastRect_;
  bool placed_ = false;
  bool layoutBusy_ = false;  // a layout pass rooted here is running
};

}  // namespace eng
