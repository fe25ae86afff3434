#pragma once
// The game as the benchmarks play it: an engine set up the way the executable sets it up (every
// scene and asset registered, the UI overlay and the debug GUI pass, scripted sticks), a map entered
// through the loading scene as `balsa --scene MAP` enters it, and a flight flown by the player's
// stick path: full throttle, the take-off, a climb and then a wide banked circle that stays well
// inside radio range for minutes.
//
// The clock advances by exactly one 60 Hz frame per engine frame, so every run flies the same flight
// whatever the frame rate.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/Content.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/backends/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/UiOverlay.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"

namespace bench {

inline constexpr double kFrameSeconds = 1.0 / 60.0;
inline constexpr const char* kBenchMap = "SCENE_MAP_1";

// Mode 2 (the default): the left stick's vertical axis is the throttle, the right stick pitches
// (pulled back, negative, is nose up) and rolls.
inline constexpr const char* kCircleFlight =
    "0.5 stick left 0 1\n"
    "3 stick right 0 -0.3\n"
    "6 stick right 0 -0.1\n"
    "12 stick left 0 0.5\n"
    "15 stick right 0.5 -0.1\n"
    "15.6 stick right 0 -0.35\n";

// Seconds after the map's load from which the benchmarks measure: the aircraft has left the runway
// and climbs out low over the hills and trees towards its circle.
inline constexpr double kMeasuredFrom = 6;

// A fresh data folder per session, removed with it.
class TempDataDir {
 public:
  TempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "balsa-bench-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path_ = made;
  }
  ~TempDataDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class GameSession {
 public:
  GameSession(int screenWidth, int screenHeight) {
    eng::log::setStderrEnabled(false);
    VX_STATICS::resetToDefaults();
    eng::EngineConfig config;
    config.dataDir = data_.path();
    config.streamingAssetsDir = eng::Paths::defaults().streamingAssetsDir;
    engine_ = std::make_unique<eng::Engine>(config);
    eng::Screen::setResolution(screenWidth, screenHeight);
    eng::AudioSystem::install(*engine_, eng::AudioSystem::Options{});
    content::registerAll(*engine_);
    eng::DebugGui::current();
    eng::UiOverlay::install();
    engine_->scenes().sceneLoaded.add([this](eng::Scene& scene, eng::LoadSceneMode) {
      if (scene.name() != kBenchMap) return;
      mapLoadedAtFrame_ = engine_->time().frameCount;
      // The flight's times count from the map's arrival: however many frames the load took (it
      // waits on work done by other threads), every run flies the same stretch.
      const double now = engine_->time().unscaledTime;
      eng::ScriptedInput::ParseResult script = eng::ScriptedInput::parse(kCircleFlight, "circle-flight");
      for (eng::ScriptedInput::Command& c : script.commands) c.time += now;
      eng::Input::system().addBackend(std::make_unique<eng::ScriptedInput>(std::move(script.commands), "circle-flight"));
    });
  }

  ~GameSession() {
    if (engine_) engine_->shutdown();
    engine_.reset();
    VX_STATICS::resetToDefaults();
  }

  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  eng::Engine& engine() { return *engine_; }

  // Starts the map through the loading scene; the circle flight goes on the sticks when it arrives.
  void startMap() { VXTools::LoadScene(kBenchMap); }

  // True once the map's load has completed (the scene-loaded event fired).
  bool mapLoaded() const { return mapLoadedAtFrame_ >= 0; }

  void frame() { engine_->frame(kFrameSeconds); }

 private:
  TempDataDir data_;
  std::unique_ptr<eng::Engine> engine_;
  long mapLoadedAtFrame_ = -1;
};

inline double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
