#pragma once
// Reports the app moving to the foreground or the background: the window's focus gained or lost
// (eng::Application::focusChanged), or a test's notify. Listeners hear it on the main thread, at once.

#include <functional>

#include "engine/core/Event.h"
#include "sdk/ads/AppState.h"

namespace sdk::ads {

class AppStateNotifier {
 public:
  static eng::EventToken subscribe(std::function<void(AppState)> listener);
  static void unsubscribe(eng::EventToken token);
  static void notify(AppState state);
  static std::size_t listenerCount();
};

}  // namespace sdk::ads
