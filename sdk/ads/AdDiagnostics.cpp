/*
 * Answers each open() through AdsSdk::post, using controls and a counter kept in an engine system
 * that is created on first use.
 */
#include "sdk/ads/AdDiagnostics.h"

#include <utility>

#include "engine/scene/Engine.h"
#include "sdk/ads/AdsSdk.h"

namespace sdk::ads {

AdDiagnostics::State& AdDiagnostics::state() {
  eng::Engine& e = eng::Engine::current();
  if (auto* s = e.system<State>()) return *s;
  return e.addSystem(std::make_unique<State>());
}

void AdDiagnostics::open(std::function<void(std::shared_ptr<const AdError>)> closed) {
  State& s = state();
  ++s.opens;
  // The error is copied now, so changing the controls during the delay leaves this answer as it
  // was.
  std::shared_ptr<const AdError> error;
  if (s.controls.error) error = std::make_shared<const AdError>(*s.controls.error);
  AdsSdk::post(s.controls.closeDelay, [error, closed = std::move(closed)] {
    if (closed) closed(error);
  });
}

AdDiagnostics::Controls& AdDiagnostics::controls() { return state().controls; }

int AdDiagnostics::opens() { return state().opens; }

}  // namespace sdk::ads
