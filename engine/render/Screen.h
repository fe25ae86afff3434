#pragma once
// The display the game draws on: size in pixels, safe area, orientation. Headless runs set it from
// --size; the window keeps it current on resizes. The state belongs to the running engine.

#include "engine/core/Rect.h"
#include "engine/scene/EngineSystem.h"

namespace eng {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class ScreenState : public EngineSystem {
 public:
  int width = 1280;
  int height = 720;
  float dpi = 96;
  bool fullScreen = false;
  bool hasCustomSafeArea = false;
  Rect customSafeArea;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  int sleepTimeout = -2;  // -1: never sleep, -2: the system setting
};

class Screen {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  static int width();
  static int height();
  static float dpi();
  // Pixels, origin bottom-left. The whole screen unless a safe area was set.
  static Rect safeArea();
  static void setSafeArea(const Rect& area);
  static void clearSafeArea();
  static ScreenOrientation orientation();
  static void setOrientation(ScreenOrientation o);
  static bool fullScreen();
  static void setFullScreen(bool fullScreen);
  // Sizes below 1 are clamped to 1.
  static void setResolution(int width, int height);
  static int sleepTimeout();
  static void setSleepTimeout(int timeout);

  static ScreenState& state();
};

}  // namespace eng
