#pragma once
// The toolkit: the one object of the game that lives across every scene. It is created on first use
// from the object model "VXTools", keeps the screen awake, owns the build configuration and the hooks
// to the ads, games service and links, and does the chores of every scene load (frame rate, menu
// flag, the menu interstitial, the banner). Its static operations change scenes (always through
// "LoadingScene") and pause the game around full-screen ads.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/VXBuildConfig.h"
#include "game/shell/VXToolsServices.h"

class VXTools : public eng::Behaviour {
 public:
  // Set by the object model.
  std::shared_ptr<const VXBuildConfig> buildConfig = std::make_shared<VXBuildConfig>();
  std::shared_ptr<VXToolsServices> services = std::make_shared<VXToolsServices>();
  // The last loaded scene is a menu or a loading scene (no banner then).
  bool isMenuOrLoadingScene = true;

  // The time scale a pause restores.
  static inline float oldTimeScale = 1;
  // Real seconds since start-up at the previous frame, and between the last two frames (unaffected by
  // the time scale).
  static inline float lastFrameTime = 0;
  static inline float realDeltaTime = 0;

  // The singleton, created on demand from the object model "VXTools" (which survives every scene
  // load); null, with an error logged, when the build has no such model.
  static VXTools* Instance();
  // The singleton when one exists; never creates one.
  static VXTools* existing();
  // Remembers `newScene` for the loading scene and loads "LoadingScene"; a blank name asks for the
  // cold-start scene.
  static void LoadScene(const std::string& newScene);
  // Pause: banner hidden, global audio pause = muteAudio, time scale 0 (the scale before the first of
  // several pauses is kept). Resume: audio on, the remembered scale (1 if it was 0).
  static void PauseGame(bool pause, bool muteAudio);
  static void MuteAudio(bool mute);
  // The device the game presents itself as is a phone.
  static bool IsMobilePlatform();

  // The scene-loaded handler.
  void OnNewSceneLoaded(eng::Scene& scene, eng::LoadSceneMode mode);
  // Once the online services are up: the ads facade, then the games service.
  void ServicesInitialized();
  // Its name is the configured menu scene's, or contains "menu" in any case.
  bool countsAsMenu(const std::string& sceneName) const;

  void awake() override;
  void update() override;
  void onDestroy() override;

  // The class statics back to their start values (tests).
  static void resetToDefaults();

 private:
  void startServices();
  void menuInterstitial();

  static inline eng::Ref<VXTools> _Instance;
  eng::EventToken sceneLoadedToken_ = 0;
  bool subscribed_ = false;
};
