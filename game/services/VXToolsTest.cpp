/*
 * Drives a test scene for the toolkit's purchases, ads, scores and asset bundles. start hooks into
 * the log, the ads facade and the Play event and builds the purchase list, and onDestroy undoes
 * those hooks. Log lines go through HandleLog into a size-capped queue, which drawLog shows in a
 * debug window. Opening and closing that window is split between flags and update, because a
 * window cannot be removed while it is being drawn. Pressing Play or resetting the settings ends
 * in a reload of the scene.
 */
#include "game/services/VXToolsTest.h"

#include <imgui.h>

#include <array>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Color.h"
#include "engine/core/Settings.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Engine.h"
#include "engine/ui/DebugGui.h"
#include "game/menu/VXInApps.h"
#include "game/menu/VXMenuButtonItem.h"
#include "game/menu/VXMenuButtonPlay.h"
#include "game/services/VXAds.h"
#include "game/services/VXAdsToolkit.h"
#include "game/services/VXLeaderBoardID.h"
#include "game/services/VXSocial.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/VXAssetBundle.h"
#include "game/shell/VXTools.h"
#include "sdk/ads/AdDiagnostics.h"

namespace {

constexpr float kLogTopMargin = 30;  // pixels left above the log for the close button

std::string currencyText(VXInAppsCurrencyName name) {
  switch (name) {
    case VXInAppsCurrencyName::EMPTY: return "EMPTY";
    case VXInAppsCurrencyName::COINS: return "COINS";
  }
  // A value without a case above is shown as its number, so 7 reads "7".
  return eng::text::formatD(static_cast<int>(name), 1);
}

}  // namespace

void VXToolsTest::start() {
  // Registered first, so errors logged by the rest of start, such as a missing item model, already
  // reach the on-screen log.
  logSink_ = eng::log::addSink([this](const eng::log::Line& line) { HandleLog(line.text, "", line.level); });
  logSubscribed_ = true;
  if (eng::Text* label = rewardText.get()) label->setText("");
  AddInApps();
  if (VXAds* ads = VXAdsToolkit::Ads()) {
    // Kept so that onDestroy removes the handler from this same facade, without asking the toolkit
    // for one again.
    ads_ = ads;
    rewardedToken_ = ads->OnRewardedCompleted.add(
        [this](VXInAppsCurrencyName name, float amount) { RewardedCompleted(name, amount); });
  }
  playToken_ = VXMenuButtonPlay::OnPlayPressed.add([this](const VXInAppPurchase* inapp) { PlayPressed(inapp); });
  subscribed_ = true;
  // ReportScore drops this while the player is signed out, so it has an effect just when a sign-in
  // is already in place.
  if (VXSocial* social = VXSocial::Social()) social->ReportScore(1, VXLeaderBoardID::DEFAULT_HIGH_SCORE);
  if (VXAds* ads = ads_.get()) ads->HideBanner();
}

void VXToolsTest::update() {
  realtimeSinceStartup = eng::Time::state().realtimeSinceStartup;
  {
    std::lock_guard lock(logMutex_);
    // HandleLog reads this copy under the same lock, so it need not ask the engine for the time.
    // Lines logged between two updates share one stamp.
    logClock_ = realtimeSinceStartup;
  }
  // Scaled by frame time, so the cubes turn kCubeSpeed degrees per second at any frame rate. Each
  // turns about its own position and so stays in place.
  const float degrees = kCubeSpeed * eng::Time::deltaTime();
  for (const auto* cube : {&cubeRED, &cubeGREEN, &cubeBLUE, &cubeWHITE})
    if (eng::GameObject* c = cube->get()) c->transform().rotateAround(c->transform().position(), eng::Vector3::up(), degrees);
  // The window goes here rather than inside its own drawing, which runs while the GUI walks its windows.
  if (!showLog && logWindow_) {
    eng::DebugGui::removeWindow(kLogWindow);
    logWindow_ = false;
  }
}

// The flags limit the clean-up to what was really set up, so a component destroyed before start
// removes no handlers.
void VXToolsTest::onDestroy() {
  if (subscribed_) {
    // The Play event is static and outlives the toolkit: its handler goes whether or not the toolkit
    // is still there, or it would call into this destroyed component. The facade's goes with it.
    VXMenuButtonPlay::OnPlayPressed.remove(playToken_);
    if (VXAds* ads = ads_.get()) ads->OnRewardedCompleted.remove(rewardedToken_);
    subscribed_ = false;
  }
  VXAssetBundle::UnloadAllAssetBundles();
  if (logSubscribed_) {
    // The sink captures this component, so it must be gone before the object is.
    eng::log::removeSink(logSink_);
    logSubscribed_ = false;
  }
  if (logWindow_) eng::DebugGui::removeWindow(kLogWindow);
  logWindow_ = false;
}

// Rebuilds the whole list: old rows are removed, then each purchase record gets a row named after
// its bundle.
void VXToolsTest::AddInApps() {
  eng::GameObject* content = InAppPurchaseScrollContent.get();
  if (!content || !menuButtonItemModel) {
    eng::log::error("[VXToolsTest] no scroll content or item model: " + describe());
    return;
  }
  // Children are destroyed at once and from the end. The loop waits for the count to reach zero,
  // so a destruction put off to the end of the frame would never let it finish.
  eng::Transform& parent = content->transform();
  while (parent.childCount() > 0) eng::destroyImmediate(&parent.child(parent.childCount() - 1).gameObject());
  for (const auto& record : VXInApps::INAPPS()) {
    eng::GameObject* item = eng::instantiate(*menuButtonItemModel);
    if (!item) continue;
    item->setName(record->bundle);
    VXMenuButtonItem* menuItem = item->getComponentInChildren<VXMenuButtonItem>(true);
    // Set before UpdateInAppText, so the row already knows its menu buttons when its text is
    // built.
    if (menuItem) menuItem->myMenuButtons = menuButtons;
    item->transform().setParent(&parent, false);
    if (menuItem) menuItem->UpdateInAppText();
  }
  // Centring runs as a coroutine because the new rows have no final layout positions yet.
  startCoroutine(CenterItem());
}

// Waits a frame end, forces a canvas update and waits again, so the positions read below come from
// a finished layout.
eng::Routine VXToolsTest::CenterItem() {
  co_await eng::endOfFrame();
  eng::Canvas::forceUpdateCanvases();
  co_await eng::endOfFrame();
  // Looked up again after the waits, since the list may have been destroyed or emptied meanwhile.
  eng::GameObject* content = InAppPurchaseScrollContent.get();
  if (!content || content->transform().childCount() == 0) co_return;
  eng::Transform& list = content->transform();
  eng::Transform* chosen = nullptr;
  VXMenuButtonItem* chosenItem = nullptr;
  for (std::size_t i = 0; i < list.childCount() && !chosen; ++i) {
    VXMenuButtonItem* item = list.child(i).gameObject().getComponent<VXMenuButtonItem>();
    if (item && item->selected()) {
      chosen = &list.child(i);
      chosenItem = item;
    }
  }
  // With nothing selected the first row is taken and marked, so the list ends with a chosen row
  // whenever that row has the item component.
  if (!chosen) {
    chosen = &list.child(0);
    chosenItem = chosen->gameObject().getComponent<VXMenuButtonItem>();
  }
  if (chosenItem) chosenItem->selected(true);
  auto* contentRect = dynamic_cast<eng::RectTransform*>(&list);
  eng::Transform* view = list.parent();
  if (!contentRect || !view) co_return;
  // Both points are taken in the view's space, so their difference is the row's offset inside the
  // content, whatever the current scroll. Content at x = -50 and a row at x = 250 give an anchored
  // x of -300, which brings the row to the content's anchor point.
  const eng::Vector3 contentInView = view->inverseTransformPoint(list.position());
  const eng::Vector3 itemInView = view->inverseTransformPoint(chosen->position());
  contentRect->setAnchoredPosition({contentInView.x - itemInView.x, contentInView.y - itemInView.y});
}

std::string VXToolsTest::timeStamp(double seconds) {
  // Negative times count as zero, and fractions are cut off.
  const long long whole = seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
  // Hours wrap after a day: 93784.6 s becomes 93784, which is 26 h 3 min 4 s, shown as "[02h 03m
  // 04s]".
  const long long hours = (whole / 3600) % 24;
  const long long minutes = (whole / 60) % 60;
  const long long secs = whole % 60;
  return "[" + eng::text::formatD(hours, 2) + "h " + eng::text::formatD(minutes, 2) + "m " +
         eng::text::formatD(secs, 2) + "s]";
}

// The lock covers the clock, the queue and the byte count together, so a line from another thread
// cannot upset the total.
void VXToolsTest::HandleLog(const std::string& logString, const std::string& stackTrace, eng::log::Level type) {
  std::lock_guard lock(logMutex_);
  std::string entry =
      timeStamp(logClock_) + " " + eng::log::levelName(type) + "\n" + logString + "\n" + stackTrace + "\n\n";
  // The size is taken before the move below, which leaves the string's content unspecified.
  logBytes_ += entry.size();
  logEntries_.push_back(std::move(entry));
  // The newest entry stays even when it alone is over the cap.
  while (logBytes_ > kMaxLogBytes && logEntries_.size() > 1) {
    // Subtracted before the entry is dropped, keeping logBytes_ equal to the sum of the queue.
    // With a cap of 100, entries of 60 and 30 and a new one of 40 make 130; dropping the 60 leaves
    // 70.
    logBytes_ -= logEntries_.front().size();
    logEntries_.pop_front();
  }
}

// Returns a joined copy, so the window draws without holding the lock and logging can go on
// meanwhile.
std::string VXToolsTest::logMessage() const {
  std::lock_guard lock(logMutex_);
  std::string text;
  text.reserve(logBytes_);
  for (const std::string& entry : logEntries_) text += entry;
  return text;
}

void VXToolsTest::setMainShown(bool shown) {
  if (eng::RectTransform* main = canvasMainRectTransform.get()) main->gameObject().setActive(shown);
  // A zero mask makes the camera draw no layer behind the log; showing again turns on all 32
  // layers rather than restoring an earlier mask.
  if (eng::Camera* camera = eng::Camera::main()) camera->cullingMask = shown ? 0xFFFFFFFFu : 0u;
}

void VXToolsTest::TestShowLog() {
  showLog = true;
  setMainShown(false);
  // The window holds a Ref, so a draw after this component is gone does nothing.
  eng::DebugGui::addWindow(kLogWindow, [ref = eng::Ref<VXToolsTest>(this)] {
    if (VXToolsTest* self = ref.get()) self->drawLog();
  });
  logWindow_ = true;
}

// Changes just the flag and the view. It is called from inside the window's drawing, so removing
// the window is left to the next update.
void VXToolsTest::CloseLog() {
  showLog = false;
  setMainShown(true);
}

void VXToolsTest::drawLog() {
  // The window can still be drawn once between CloseLog and the update that removes it.
  if (!showLog) return;
  const float w = static_cast<float>(eng::Screen::width());
  const float h = static_cast<float>(eng::Screen::height());
  ImGui::SetWindowPos(ImVec2(0, 0));
  ImGui::SetWindowSize(ImVec2(w, h));
  if (ImGui::Button("X Close")) {
    CloseLog();
    // Leaves before BeginChild, so no child is left open without its EndChild.
    return;
  }
  ImGui::BeginChild("log", ImVec2(w, h - kLogTopMargin));
  const std::string text = logMessage();
  // Prints the text as it is, so a percent sign in a log line is not read as a format.
  ImGui::TextUnformatted(text.c_str(), text.c_str() + text.size());
  // Read before EndChild, because ImGui reports the scroll of the current window, here the child.
  scrollPosition = {ImGui::GetScrollX(), ImGui::GetScrollY()};
  ImGui::EndChild();
}

void VXToolsTest::TestShowFullScreenAd() {
  // Cleared first, so text from an earlier ad is not taken for this one's result.
  if (eng::Text* label = rewardText.get()) label->setText("");
  if (VXAds* ads = VXAdsToolkit::Ads()) ads->ShowFullAd(VXInAppsCurrencyName::COINS, 1);
}

void VXToolsTest::RewardedCompleted(VXInAppsCurrencyName currencyName, float currencyAmount) {
  if (eng::Text* label = rewardText.get())
    label->setText("Completed: " + currencyText(currencyName) + "\n-> amount: " + eng::text::formatFloat(currencyAmount));
}

void VXToolsTest::PlayPressed(const VXInAppPurchase* inapp) {
  // Play before any item handed its record announces nothing to store.
  if (!inapp) {
    eng::log::warning("[VXToolsTest] Play pressed without an aircraft");
    return;
  }
  eng::Settings& store = eng::settings();
  store.setString(StoredKeys::kPlayPressed, inapp->bundle);  // the last key whose Play was pressed
  // Saved before the scene loads, so the key is already on record when the new scene starts.
  store.save();
  VXTools::LoadScene(kSceneName);
}

void VXToolsTest::TestReloadScene() { VXTools::LoadScene(kSceneName); }

void VXToolsTest::TestResetSettings() {
  eng::Settings& store = eng::settings();
  store.save();
  store.deleteAll();
  // Writes the emptied store; without it the stored file would keep the old values. The stop flag
  // for automatic sign-in goes too, so VXSocial tries again at its next start.
  store.save();
  // The engine keeps no download cache of its own; the bundles read so far are the cache.
  VXAssetBundle::UnloadAllAssetBundles();
  TestReloadScene();
}

void VXToolsTest::LoadCubeTexture() {
  // The two parts are joined as plain text, so kCubeBundle must bring its own separator.
  const std::string path = eng::Application::streamingAssetsPath().string() + kCubeBundle;
  const std::array<std::pair<const char*, GameObjectRef*>, 4> cubes{{
      {"CUBE_TEXTURE_RED", &cubeRED},
      {"CUBE_TEXTURE_GREEN", &cubeGREEN},
      {"CUBE_TEXTURE_BLUE", &cubeBLUE},
      {"CUBE_TEXTURE_WHITE", &cubeWHITE},
  }};
  for (const auto& [textureName, cube] : cubes) {
    std::shared_ptr<eng::Texture2D> texture = VXAssetBundle::LoadAssetFromAssetBundle<eng::Texture2D>(path, textureName);
    eng::GameObject* object = cube->get();
    eng::Renderer* renderer = object ? object->getComponent<eng::Renderer>() : nullptr;
    // A cube without an object or renderer is skipped and the others are still done.
    if (!renderer) continue;
    // White leaves the texture's colours untinted. It is set even when the texture failed to load,
    // while the texture line below then keeps the old one.
    if (auto own = renderer->material()) own->setColor(eng::Color::white());
    if (auto shared = renderer->sharedMaterial(); shared && texture) shared->setMainTexture(texture);
  }
}

void VXToolsTest::ShowAdMobMediation() {
  // The callback captures nothing of this component, so it may run after the scene is gone. A null
  // error leaves the message part blank.
  sdk::ads::AdDiagnostics::open([](std::shared_ptr<const sdk::ads::AdError> error) {
    eng::log::info("[AdMobTest] OpenAdInspector ERROR!!!!");
    eng::log::info(std::string("[AdMobTest] OpenAdInspector") + (error ? error->message : std::string()));
  });
}
