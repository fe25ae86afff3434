#pragma once
// Application-wide settings the game reads and writes: frame rate, vertical sync, quality level,
// the folders, quitting. The values live in an ApplicationState system of the running engine.

#include <filesystem>
#include <string>

#include "engine/scene/EngineSystem.h"

namespace eng {

class ApplicationState : public EngineSystem {
 public:
  int targetFrameRate = -1;  // frames per second; <= 0 means uncapped
  int vSyncCount = 0;
  int qualityLevel = 2;
  int qualityLevelCount = 3;
  std::string version = "0.0.0";
  std::string productName = "Balsa";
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
  // Ends the main loop after the present frame; the settings are saved on the way out.
  static void quit();

  // The state of the running engine, created on first use.
  static ApplicationState& state();
};

}  // namespace eng
