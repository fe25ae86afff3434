/*
 * Forwards subscriptions and app-state changes to the event in the engine's SDK state.
 */
#include "sdk/ads/AppStateNotifier.h"

#include <utility>

#include "sdk/ads/AdsSdk.h"

namespace sdk::ads {

eng::EventToken AppStateNotifier::subscribe(std::function<void(AppState)> listener) {
  return AdsSdk::state().appStateChanged.add(std::move(listener));
}

void AppStateNotifier::unsubscribe(eng::EventToken token) {
  // Uses existingState() so that unsubscribing late neither needs a running engine nor creates a
  // new state.
  if (AdsSdkState* state = AdsSdk::existingState()) state->appStateChanged.remove(token);
}

void AppStateNotifier::notify(AppState state) { AdsSdk::state().appStateChanged.invoke(state); }

std::size_t AppStateNotifier::listenerCount() { return AdsSdk::state().appStateChanged.listenerCount(); }

}  // namespace sdk::ads
