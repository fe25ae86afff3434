#pragma once
// The component of "LoadingScene", through which every scene change passes. It shows a percentage, a
// fill bar and a version line, waits twice 0.15 s of real time, then loads the requested scene
// asynchronously in single mode (on a cold start, with no name, the scene at build index 2) and shows
// the progress, with a notice once it passes 66 %. A cold start also writes the device information
// to the log.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/VXBuildConfig.h"
#include "game/shell/VXDeviceInformation.h"

class VXLoadingScene : public eng::Behaviour {
 public:
  static constexpr int kColdStartBuildIndex = 2;

  // Scene data.
  eng::Ref<eng::Text> percentage;
  eng::Ref<eng::Image> imageBar;  // drawn by its fill amount, 0..1
  eng::Ref<eng::Text> versionText;
  eng::Ref<eng::GameObject> mayTakeAwhile;  // hidden at start
  bool loadingStarted = false;
  // The cold start's log entry; may throw (then the quality level drops to 0).
  std::function<std::string()> deviceInformation = &VXDeviceInformation::logText;

  // The scene to load next, set by VXTools::LoadScene; empty (or blank) asks for the cold-start scene.
  // Cleared as soon as the load starts.
  static inline std::string nextSceneName;

  void awake() override;
  void start() override;
  void LoadBackgroundImage() {}

  // One poll of a running load: the label, the bar and (past 0.66) the notice.
  void showProgress(float progress);
  void showDone();

  // "50%": progress × 100 as a whole number with digit grouping.
  static std::string progressLabel(float progress);
  // "V2.1.0 (145) Q2".
  static std::string versionLine(const VXBuildConfig& config, int qualityLevel);

 private:
  eng::Routine loadRoutine(std::string sceneName);
  std::shared_ptr<eng::AsyncOperation> startLoad(const std::string& sceneName);

  double enteredAt_ = 0;  // real seconds since start-up when this scene came alive
};
