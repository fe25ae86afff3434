#pragma once
// The developer scene's main component: the aircraft catalogue as menu item buttons, a full-screen ad
// with a reward, the stored-settings reset, the advertising SDK's ad inspector, four cubes textured
// from the test asset bundle, and the app's log on screen (drawn by the debug GUI while open).
//
// The log is collected from every thread: appends to logMessage and reads of it for drawing are
// serialized, so no line is lost or interleaved. It keeps the newest kMaxLogBytes: the oldest entries
// are dropped whole, so a long session does not grow it without end. Everything else runs on the
// main thread.

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/VXInAppPurchase.h"
#include "game/menu/VXInAppsCurrencyName.h"
#include "game/menu/VXMenuButton.h"

class VXAds;

class VXToolsTest : public eng::Behaviour {
 public:
  static inline const std::string kSceneName = "VXToolsTestScene";
  static inline const std::string kCubeBundle = "/test/cube_texture";  // under the streaming assets
  static inline const std::string kLogWindow = "VXToolsTest log";       // the debug GUI's window
  static constexpr float kCubeSpeed = 50;  // degrees per second of game time about the world's up axis
  static constexpr std::size_t kMaxLogBytes = 64 * 1024;  // of collected log text kept on screen

  eng::Ref<eng::Text> rewardText;
  eng::Ref<eng::GameObject> InAppPurchaseScrollContent;
  eng::Ref<eng::RectTransform> canvasMainRectTransform;  // hidden while the log shows
  eng::Ref<eng::Canvas> gameCanvas;                       // carried; nothing reads it
  eng::Ref<eng::GameObject> cubeRED;
  eng::Ref<eng::GameObject> cubeGREEN;
  eng::Ref<eng::GameObject> cubeBLUE;
  eng::Ref<eng::GameObject> cubeWHITE;
  std::shared_ptr<const eng::Prefab> menuButtonItemModel;  // carries a VXMenuButtonItem
  std::vector<eng::Ref<VXMenuButton>> menuButtons;         // handed to every item
  bool showLog = false;
  eng::Vector2 scrollPosition;
  double realtimeSinceStartup = 0;  // real seconds since the app started, refreshed each frame

  void start() override;
  void update() override;
  void onDestroy() override;

  // Button actions.
  void TestResetSettings();
  void TestReloadScene();
  void TestShowLog();
  void TestShowFullScreenAd();
  void LoadCubeTexture();
  void ShowAdMobMediation();
  // The log view's "X Close".
  void CloseLog();

  // Any thread; subscribed to the engine's log from the start until destruction.
  void HandleLog(const std::string& logString, const std::string& stackTrace, eng::log::Level type);
  // The facade's full-screen completion and the Play button's announcement.
  void RewardedCompleted(VXInAppsCurrencyName currencyName, float currencyAmount);
  void PlayPressed(const VXInAppPurchase* inapp);

  void AddInApps();
  eng::Routine CenterItem();

  // A copy of the collected log (any thread).
  std::string logMessage() const;
  // "[HHh MMm SSs]": the hours part (0..23), minutes and seconds of `seconds`.
  static std::string timeStamp(double seconds);

  std::string typeName() const override { return "VXToolsTest"; }

 private:
  using GameObjectRef = eng::Ref<eng::GameObject>;
  void drawLog();
  void setMainShown(bool shown);

  mutable std::mutex logMutex_;
  std::deque<std::string> logEntries_;  // oldest first
  std::size_t logBytes_ = 0;
  double logClock_ = 0;  // realtimeSinceStartup, as the log thread reads it
  eng::log::SinkId logSink_ = -1;
  bool logSubscribed_ = false;
  bool logWindow_ = false;  // the debug GUI holds our window
  eng::Ref<VXAds> ads_;
  eng::EventToken rewardedToken_ = 0;
  eng::EventToken playToken_ = 0;
  bool subscribed_ = false;
};
