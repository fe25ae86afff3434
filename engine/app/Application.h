#pragma once
// Application-wide settings the game reads and writes: frame rate, vertical sync, quality level,
// background-loading priority, the folders, opening addresses in the system, quitting. The values live
// in an ApplicationState system of the running engine.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/EngineSystem.h"

namespace eng {

enum class ThreadPriority { Low, BelowNormal, Normal, High };

class ApplicationState : public EngineSystem {
 public:
  int targetFrameRate = -1;  // frames per second; <= 0 means uncapped
  int vSyncCount = 0;
  int qualityLevel = 2;
  int qualityLevelCount = 3;
  // How much time asynchronous loads may take from each frame (no effect on the present loader, which
  // builds one step per frame whatever the priority).
  ThreadPriority backgroundLoadingPriority = ThreadPriority::BelowNormal;
  std::string version = "0.0.0";
  std::string productName = "Balsa";
  // Hands an accepted address to the system. Empty (the default): nothing is launched, so tests and
  // headless runs only record; the windowed game installs Application::systemUrlOpener.
  std::function<bool(const std::string&)> urlOpener;
  // Every address openURL accepted, oldest first, whether or not an opener was installed.
  std::vector<std::string> openedUrls;
  // The app is in front of the player: its window has the input focus (true from the start; a
  // headless run never loses it).
  bool focused = true;
  // Raised with the new value each time `focused` changes, on the main thread.
  Event<bool> focusChanged;
};

class Application {
 public:
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);
  static int vSyncCount();
  static void setVSyncCount(int count);
  static int qualityLevel();
  // Levels outside 0..count-1 are clamped.
  static void setQualityLevel(int level, bool applyExpensiveChanges = true);
  static int qualityLevelCount();
  static std::string version();
  static std::string productName();
  static std::filesystem::path persistentDataPath();
  static std::filesystem::path streamingAssetsPath();
  static ThreadPriority backgroundLoadingPriority();
  static void setBackgroundLoadingPriority(ThreadPriority priority);

  // Opens an address in the system. Only the schemes http, https, mailto and market (any case) are
  // accepted, and no control characters; anything else is refused with a warning (false). An accepted
  // address is recorded in openedUrls and handed to the state's urlOpener; the result is the opener's
  // (true when none is installed).
  static bool openURL(std::string_view url);
  static bool isOpenableUrl(std::string_view url);
  // Starts `xdg-open url` as a detached process through an argument vector (no shell); false when the
  // process cannot be started. Does not wait for the browser.
  static bool systemUrlOpener(const std::string& url);
  // Ends the main loop after the present frame; the settings are saved on the way out.
  static void quit();
  static bool isFocused();
  // The platform layer reports the window gaining (true) or losing (false) the input focus; the
  // listeners of focusChanged hear real changes only.
  static void setFocused(bool focused);

  // The state of the running engine, created on first use.
  static ApplicationState& state();
};

}  // namespace eng
