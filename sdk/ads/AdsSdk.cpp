/*
 * Serves the SDK's global calls from one state object that the running engine holds and the first
 * call needing it creates. Setters only write to the record kept there, while answers go through
 * post and run later as engine routines. Closing and counting full-screen ads read a list of weak
 * pointers that FullScreenAd extends when an ad opens.
 */
#include "sdk/ads/AdsSdk.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Routine.h"
#include "engine/scene/Engine.h"
#include "sdk/ads/AppStateNotifier.h"
#include "sdk/ads/FullScreenAd.h"

namespace sdk::ads {
namespace {

// Routines of the SDK belong to no behaviour; instance ids start at 1, so owner 0 is never stopped
// by an object's destruction, only by the engine's shutdown.
constexpr std::uint64_t kSdkOwner = 0;

// Takes fn by value because a coroutine keeps its parameters in its own frame; a reference could
// dangle once post has returned.
eng::Routine afterRealtime(float seconds, std::function<void()> fn) {
  co_await eng::secondsRealtime(seconds);
  fn();
}

}  // namespace

AdsSdkState& AdsSdk::state() {
  eng::Engine& e = eng::Engine::current();
  // Returning early here also means the focus listener below is added once per engine.
  if (auto* s = e.system<AdsSdkState>()) return *s;
  AdsSdkState& created = e.addSystem(std::make_unique<AdsSdkState>());
  // The SDK's app-state notifier follows the platform: the window's focus is the app's foreground.
  // Both live and die with the engine, so the listener is never removed.
  eng::Application::state().focusChanged.add([](bool focused) {
    AppStateNotifier::notify(focused ? AppState::Foreground : AppState::Background);
  });
  return created;
}

AdsSdkState* AdsSdk::existingState() {
  eng::Engine* e = eng::Engine::tryCurrent();
  return e ? e->system<AdsSdkState>() : nullptr;
}

AdsSdkControls& AdsSdk::controls() { return state().controls; }
const AdsSdkRecord& AdsSdk::record() { return state().record; }

void AdsSdk::setPauseOnBackground(bool pause) { state().record.pauseOnBackground = pause; }
void AdsSdk::setRaiseEventsOnMainThread(bool mainThread) { state().record.raiseEventsOnMainThread = mainThread; }

void AdsSdk::setRequestConfiguration(const RequestConfiguration& configuration) {
  state().record.requestConfiguration = configuration;
}

void AdsSdk::setAdapterConsent(const std::string& adapter, const std::string& key, const std::string& value) {
  state().record.adapterConsent[adapter + "." + key] = value;
}

void AdsSdk::initialize(std::function<void(std::shared_ptr<const InitializationStatus>)> done) {
  AdsSdkState& s = state();
  ++s.record.starts;
  const bool answers = s.controls.startAnswersWithStatus;
  post(s.controls.startDelay, [answers, done = std::move(done)] {
    if (!answers) {
      if (done) done(nullptr);
      return;
    }
    // Set before done runs, so done can load ads at once. Loads copy this flag when called: in
    // slow mode, with the start at 0 s, a load made at 1 s still fails at 9 s although the start
    // finished at 3 s.
    state().started = true;
    auto status = std::make_shared<InitializationStatus>();
    status->adapters = {{"stand-in", true}};
    if (done) done(status);
  });
}

bool AdsSdk::started() { return state().started; }

bool AdsSdk::closeFullScreenAd() {
  auto& shown = state().onScreen;
  // Drops expired or already closed entries from the back until a live ad turns up. With A showing
  // and B closed after it, B is popped and A is closed; A's own entry stays until a later call
  // pops it.
  while (!shown.empty()) {
    std::shared_ptr<FullScreenAd> ad = shown.back().lock();
    if (ad && ad->onScreen()) {
      ad->close();
      return true;
    }
    shown.pop_back();
  }
  return false;
}

int AdsSdk::fullScreenAdsOnScreen() {
  int n = 0;
  for (const auto& weak : state().onScreen)
    if (auto ad = weak.lock(); ad && ad->onScreen()) ++n;
  return n;
}

void AdsSdk::post(float realSeconds, std::function<void()> fn) {
  eng::Engine& e = eng::Engine::current();
  e.routines().start(afterRealtime(realSeconds, std::move(fn)), kSdkOwner, "the advertising SDK", e.clock());
}

std::optional<AdsSdkControls> AdsSdkControls::forMode(std::string_view mode) {
  AdsSdkControls c;
  if (mode == "fill") return c;
  if (mode == "no-fill") {
    for (AdKindControls& kind : c.kinds) kind.load = AdKindControls::LoadAnswer::Error;
    return c;
  }
  if (mode == "fail-open") {
    for (AdKindControls& kind : c.kinds) kind.failToShow = true;
    return c;
  }
  if (mode == "slow") {
    c.startDelay = 3;
    for (AdKindControls& kind : c.kinds) {
      kind.loadDelay = 8;
      kind.showDelay = 2;
    }
    return c;
  }
  return std::nullopt;
}

void AdsSdkControls::closedByThePlayer(float rewardSeconds) {
  // A negative autoClose makes open() post no closing routine. Ads already presented keep the
  // controls they copied.
  for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen}) (*this)[kind].autoClose = -1;
  (*this)[AdKind::Rewarded].rewardAfter = rewardSeconds;
}

}  // namespace sdk::ads
