/*
 * Keeps one toolkit object alive across scene loads and runs the chores that follow each load.
 * Instance() finds or builds the object, awake() registers it, hooks the scene-loaded event and
 * starts the online services, and onDestroy() undoes the hook. Each loaded scene then passes
 * through OnNewSceneLoaded(), which sets the frame rate, classifies the scene and may show an
 * interstitial. Pause state lives in class statics, so it does not depend on which toolkit object
 * exists.
 */
#include "game/shell/VXTools.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/VXLoadingScene.h"
#include "game/shell/VX_STATICS.h"

namespace {

#ifdef NDEBUG
constexpr const char* kServicesEnvironment = "production";
#else
constexpr const char* kServicesEnvironment = "editor";
#endif

}  // namespace

// A toolkit already being destroyed counts as absent, so callers never get a dying object and a
// successor can register in awake().
VXTools* VXTools::existing() {
  VXTools* tools = _Instance.get();
  return (tools && !tools->isBeingDestroyed()) ? tools : nullptr;
}

// Tries the registered toolkit, then one already in the scene, then a new copy of the model.
// Callers must handle null, as LoadScene() and PauseGame() do.
VXTools* VXTools::Instance() {
  if (VXTools* tools = existing()) return tools;
  VXTools* found = eng::findObjectOfType<VXTools>(true);
  if (!found) {
    auto model = eng::resources().loadPrefab("VXTools");
    eng::GameObject* copy = model ? eng::instantiate(*model) : nullptr;
    found = copy ? copy->getComponent<VXTools>() : nullptr;
    if (!found) {
      eng::log::error("[VXTools|Instance] the object model \"VXTools\" gives no toolkit");
      // A copy without the component is useless and would otherwise stay behind in the scene, one
      // more for each failed call.
      if (copy) eng::destroy(copy);
      return nullptr;
    }
    eng::dontDestroyOnLoad(*copy);
  }
  _Instance = found;
  found->gameObject().setName("VXTools");
  return found;
}

void VXTools::LoadScene(const std::string& newScene) {
  if (VXTools* tools = Instance()) tools->services->hideBanner();
  // Set before the load is requested, so the loading scene finds its target in place.
  VXLoadingScene::nextSceneName = newScene;
  eng::scenes().loadScene("LoadingScene", eng::LoadSceneMode::Single);
}

void VXTools::PauseGame(bool pause, bool muteAudio) {
  if (pause) {
    if (VXTools* tools = Instance()) tools->services->hideBanner();
    eng::AudioListener::setPause(muteAudio);
    const float scale = eng::Time::timeScale();
    // A repeated pause reads a scale of 0 and must not store it. From 0.5, the first pause stores
    // 0.5, the second skips the store, and resuming restores 0.5.
    if (!eng::math::approximately(scale, 0)) oldTimeScale = scale;
    eng::Time::setTimeScale(0);
  } else {
    eng::AudioListener::setPause(false);
    if (eng::math::approximately(oldTimeScale, 0)) oldTimeScale = 1;
    eng::Time::setTimeScale(oldTimeScale);
  }
}

void VXTools::MuteAudio(bool mute) { eng::AudioListener::setPause(mute); }

bool VXTools::IsMobilePlatform() { return VX_STATICS::getDevice() == VX_STATICS::DEVICE::MOBILE; }

void VXTools::awake() {
  // The phone's report that the first frame is fully drawn has no counterpart here.
  if (VXTools* other = existing(); other && other != this) {
    // A second toolkit leaves before subscribing, so subscribed_ stays false and its onDestroy()
    // touches neither the event nor the registered instance.
    eng::destroy(&gameObject());
    return;
  }
  _Instance = this;
  eng::Screen::setSleepTimeout(eng::Screen::kNeverSleep);
  eng::Ref<VXTools> self(this);
  sceneLoadedToken_ = eng::scenes().sceneLoaded.add([self](eng::Scene& scene, eng::LoadSceneMode mode) {
    if (VXTools* tools = self.get()) tools->OnNewSceneLoaded(scene, mode);
  });
  subscribed_ = true;
  // Without this start value the first update() would report the whole time since start-up as one
  // frame.
  lastFrameTime = eng::Time::realtimeSinceStartup();
  startServices();
}

void VXTools::startServices() {
  eng::Ref<VXTools> self(this);
  services->startOnlineServices(kServicesEnvironment, [self](const std::string& error) {
    VXTools* tools = self.get();
    if (!tools) return;
    if (!error.empty()) {
      eng::log::error("[VXTools|StartServices] the online services did not start: " + error);
      return;
    }
    tools->ServicesInitialized();
  });
}

void VXTools::ServicesInitialized() {
  services->startAds();
  services->startSocial();
}

bool VXTools::countsAsMenu(const std::string& sceneName) const {
  if (buildConfig && sceneName == buildConfig->GameConfig.MENU_SCENE) return true;
  return eng::text::toLowerInvariant(sceneName).find("menu") != std::string::npos;
}

void VXTools::OnNewSceneLoaded(eng::Scene& scene, eng::LoadSceneMode mode) {
  (void)mode;
  eng::Application::setVSyncCount(0);
  // The store never holds this key unless someone edits it; 0 or less asks for no cap at all.
  const int fps = eng::settings().getInt(StoredKeys::kTargetFrameRate, 60);
  eng::Application::setTargetFrameRate(fps > 0 ? fps : -1);
  const bool menu = countsAsMenu(scene.name());
  // "Loading" is matched with its exact case, while the menu test ignores case.
  isMenuOrLoadingScene = menu || scene.name().find("Loading") != std::string::npos;
  if (menu) menuInterstitial();
  services->hideBanner();
}

// Alternates between skipping and showing, with the flag kept in the settings. With nothing stored
// the default 1 skips the first menu load and writes 0; the second shows the advert and writes 1;
// the third skips again.
void VXTools::menuInterstitial() {
  eng::Settings& prefs = eng::settings();
  if (prefs.getInt(StoredKeys::kSkipNextMenuInterstitial, 1) == 1) {
    prefs.setInt(StoredKeys::kSkipNextMenuInterstitial, 0);
  } else {
    prefs.setInt(StoredKeys::kSkipNextMenuInterstitial, 1);
    services->showInterstitial();
  }
  // Saving here also makes every earlier unsaved write of the other parts durable. A store without a
  // file (no data folder) stays in memory.
  if (!prefs.file().empty()) prefs.save();
}

void VXTools::update() {
  const float now = eng::Time::realtimeSinceStartup();
  realDeltaTime = now - lastFrameTime;
  lastFrameTime = now;
}

void VXTools::onDestroy() {
  if (subscribed_) {
    // Uses tryCurrent() because the engine may already be gone at shutdown, when there is no event
    // left to unsubscribe from.
    if (eng::Engine* engine = eng::Engine::tryCurrent()) engine->scenes().sceneLoaded.remove(sceneLoadedToken_);
    subscribed_ = false;
  }
  if (_Instance.get() == this) _Instance.reset();
}

// Only forgets the toolkit without destroying it, so a later Instance() can find the same object
// in the scene again.
void VXTools::resetToDefaults() {
  oldTimeScale = 1;
  lastFrameTime = 0;
  realDeltaTime = 0;
  _Instance.reset();
}
