/*
 * Drives the loading screen from entry until the next scene is loaded. awake notes the time and,
 * on a cold start, logs the device; start resets the widgets and runs loadRoutine, which waits,
 * calls startLoad and polls the operation it returns. The request arrives through the static
 * nextSceneName, which start copies into the coroutine before startLoad clears it. Widgets and
 * toolkit may be absent, and their steps are then skipped.
 */
#include "game/shell/VXLoadingScene.h"

#include <exception>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "game/shell/VXTools.h"

void VXLoadingScene::awake() {
  enteredAt_ = eng::Time::realtimeAsDouble();
  // A name means a change of scene within a running game, so the device entry is not written
  // again.
  if (!nextSceneName.empty()) return;
  try {
    if (deviceInformation) eng::log::info(deviceInformation());
  } catch (const std::exception& e) {
    // Caught here so that a failed log entry cannot stop the loading itself.
    eng::log::error(std::string("VXLoadingScene: ") + e.what());
    eng::Application::setQualityLevel(0, true);
  } catch (...) {
    eng::log::error("VXLoadingScene: unknown error");
    eng::Application::setQualityLevel(0, true);
  }
}

void VXLoadingScene::start() {
  if (loadingStarted) return;
  // Set before any other work, so a repeated start cannot launch a second load.
  loadingStarted = true;
  if (eng::GameObject* notice = mayTakeAwhile.get()) notice->setActive(false);
  if (eng::Text* label = percentage.get()) label->setText("0%");
  if (eng::Image* bar = imageBar.get()) bar->setFillAmount(0);
  VXTools* tools = VXTools::Instance();
  if (eng::Text* version = versionText.get()) {
    // Stands in when the toolkit or its configuration is absent, so the version line can still be
    // built.
    const VXBuildConfig empty;
    const VXBuildConfig& config = (tools && tools->buildConfig) ? *tools->buildConfig : empty;
    version->setText(versionLine(config, eng::Application::qualityLevel()));
  }
  eng::Application::setBackgroundLoadingPriority(eng::ThreadPriority::Low);
  if (tools) tools->services->hideBanner();
  startCoroutine(loadRoutine(nextSceneName));
}

// Takes the name by value: the coroutine runs on after start returns, and startLoad clears the
// static the name came from, so a reference would turn empty before it is used.
eng::Routine VXLoadingScene::loadRoutine(std::string sceneName) {
  co_await eng::secondsRealtime(0.15f);
  if (eng::scenes().sceneCount() > 1) {
    eng::log::error("[VXTOOLS ERROR] Cena (1) não encontrada... só existe uma cena ativa no Build Settings!!");
    co_await eng::nextFrame();
    co_return;
  }
  co_await eng::secondsRealtime(0.15f);
  std::shared_ptr<eng::AsyncOperation> load = startLoad(sceneName);
  // Without an operation there is nothing to poll, and the screen stays as it is.
  if (!load) co_return;
  while (!load->isDone()) {
    showProgress(load->progress());
    // Waits in real time, so a slowed or stopped game clock does not hold up the polling.
    co_await eng::secondsRealtime(1.0f / 60.0f);
  }
  showDone();
}

std::shared_ptr<eng::AsyncOperation> VXLoadingScene::startLoad(const std::string& sceneName) {
  // Taken before the load begins, so the log tells how long this screen had been up by then, both
  // fixed waits included.
  const std::string waited = eng::text::formatF(eng::Time::realtimeAsDouble() - enteredAt_, 3);
  eng::SceneRegistry& registry = eng::engine().sceneRegistry();
  // The request is used up either way, so the next entry without a name is a cold start again.
  nextSceneName.clear();
  if (!eng::text::trim(sceneName).empty()) {
    // A negative index means the build has no scene of that name.
    if (registry.buildIndexOf(sceneName) >= 0) {
      eng::log::info("[VXLoadingScene|LoadAsync] loading " + sceneName + " after " + waited + " s");
      return eng::scenes().loadSceneAsync(sceneName, eng::LoadSceneMode::Single);
    }
    // Staying in the loading screen for ever would leave the player stuck; the start scene at least
    // leads back into the game.
    eng::log::error("[VXLoadingScene|LoadAsync] there is no scene named \"" + sceneName +
                    "\" in the build; loading the start scene instead");
  }
  eng::log::info("[VXLoadingScene|LoadAsync] loading build index " + std::to_string(kColdStartBuildIndex) + " (" +
                 registry.nameAt(kColdStartBuildIndex) + ") after " + waited + " s");
  return eng::scenes().loadSceneAsync(kColdStartBuildIndex, eng::LoadSceneMode::Single);
}

void VXLoadingScene::showProgress(float progress) {
  if (eng::Text* label = percentage.get()) label->setText(progressLabel(progress));
  if (eng::Image* bar = imageBar.get()) bar->setFillAmount(progress);
  // The notice is only switched on here and never off again; hiding it is the job of start.
  if (progress > 0.66f)
    if (eng::GameObject* notice = mayTakeAwhile.get()) notice->setActive(true);
}

void VXLoadingScene::showDone() {
  if (eng::Text* label = percentage.get()) label->setText("100%");
  if (eng::Image* bar = imageBar.get()) bar->setFillAmount(1);
}

std::string VXLoadingScene::progressLabel(float progress) {
  return eng::text::formatN0(static_cast<double>(progress) * 100.0) + "%";
}

std::string VXLoadingScene::versionLine(const VXBuildConfig& config, int qualityLevel) {
  return "V" + config.GameConfig.BUILD_VERSION + " (" + config.GameConfig.BUILD_CODE_VERSION + ") Q" +
         std::to_string(qualityLevel);
}
