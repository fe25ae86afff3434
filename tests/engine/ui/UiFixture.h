#pragma once
// A fresh engine with a 1920 × 1080 screen, and helpers that build canvases and boxes and drive
// pointers through the input system, one frame per change.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Rect.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace balsa::test {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() { eng::Screen::setResolution(1920, 1080); }

  // A root overlay canvas at scale 1 (no scaler) unless asked.
  eng::Canvas& makeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    eng::GameObject& go = eng::GameObject::create(name);
    eng::Canvas& c = go.addComponent<eng::Canvas>();
    c.setSortingOrder(sortingOrder);
    return c;
  }

  // A box at `r` in its parent's rectangle, measured from the parent's bottom-left corner.
  static eng::RectTransform& box(eng::RectTransform& parent, const std::string& name, const eng::Rect& r) {
    eng::RectTransform& rt = parent.addChild(name);
    rt.setAnchors({0, 0}, {0, 0});
    rt.setPivot({0, 0});
    rt.setSizeDelta(r.size());
    rt.setAnchoredPosition(r.position());
    return rt;
  }
  // The same with an Image, so pointers hit it.
  static eng::Image& imageBox(eng::RectTransform& parent, const std::string& name, const eng::Rect& r) {
    return box(parent, name, r).gameObject().addComponent<eng::Image>();
  }

  void frame(double dt = 1.0 / 60) { engine.frame(dt); }
  // One pointer change, replayed by the next frame.
  void pointer(int id, eng::PointerAction action, eng::Vector2 p) {
    eng::Input::system().post([=](eng::InputSystem& in) { in.setPointer(id, action, p); });
    frame();
  }
  void down(int id, eng::Vector2 p) { pointer(id, eng::PointerAction::Down, p); }
  void move(int id, eng::Vector2 p) { pointer(id, eng::PointerAction::Move, p); }
  void up(int id, eng::Vector2 p) { pointer(id, eng::PointerAction::Up, p); }
  void click(int id, eng::Vector2 p) {
    down(id, p);
    up(id, p);
  }

  eng::Engine engine;
};

inline void expectRect(const eng::Rect& actual, const eng::Rect& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.width, expected.width, tolerance) << actual << " vs " << expected;
  EXPECT_NEAR(actual.height, expected.height, tolerance) << actual << " vs " << expected;
}

// The screen rectangle a RectTransform covers (bounds of its world corners).
inline eng::Rect screenRect(const eng::RectTransform& rt) {
  const auto c = rt.worldCorners();
  return eng::Rect::minMaxRect(c[0].x, c[0].y, c[2].x, c[2].y);
}

}  // namespace balsa::test
