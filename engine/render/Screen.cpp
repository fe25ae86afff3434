/*
 * Gives static access to the display settings, which live in a ScreenState owned by the current
 * engine. Every accessor goes through state(), which adds that system with its default values on
 * first use, so even a getter can create it.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <memory>

#include "engine/scene/Engine.h"

namespace eng {

ScreenState& Screen::state() {
  Engine& e = Engine::current();
  if (auto* s = e.system<ScreenState>()) return *s;
  return e.addSystem(std::make_unique<ScreenState>());
}

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi; }

Rect Screen::safeArea() {
  const ScreenState& s = state();
  // A custom area is returned as it was set and does not follow later resolution changes. Without
  // one, the area follows the size: after setResolution(800, 600) it covers 800 by 600.
  if (s.hasCustomSafeArea) return s.customSafeArea;
  return Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::setSafeArea(const Rect& area) {
  state().hasCustomSafeArea = true;
  state().customSafeArea = area;
}

void Screen::clearSafeArea() { state().hasCustomSafeArea = false; }
ScreenOrientation Screen::orientation() { return state().orientation; }
void Screen::setOrientation(ScreenOrientation o) { state().orientation = o; }
bool Screen::fullScreen() { return state().fullScreen; }
void Screen::setFullScreen(bool fullScreen) { state().fullScreen = fullScreen; }

void Screen::setResolution(int width, int height) {
  state().width = std::max(1, width);
  state().height = std::max(1, height);
}

int Screen::sleepTimeout() { return state().sleepTimeout; }
void Screen::setSleepTimeout(int timeout) { state().sleepTimeout = timeout; }

}  // namespace eng
