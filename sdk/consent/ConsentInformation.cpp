/*
 * Keeps the consent answer in a ConsentState attached to the current engine and changes it through
 * delayed updates. An update runs as a coroutine on the engine's routines, then derives status and
 * canRequestAds from the controls and any stored consent. The getters read that same state
 * directly.
 */
#include "sdk/consent/ConsentInformation.h"

#include <memory>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/scene/Engine.h"

namespace sdk::consent {
namespace {

// Instance ids start at 1, so no object's destruction stops the SDK's routines; the engine's shutdown does.
constexpr std::uint64_t kSdkOwner = 0;

// Both parameters are taken by value so that they live in the coroutine's frame while it is
// suspended; references could dangle by the time fn runs.
eng::Routine afterRealtime(float seconds, std::function<void()> fn) {
  co_await eng::secondsRealtime(seconds);
  fn();
}

}  // namespace

ConsentState& ConsentInformation::state() {
  eng::Engine& e = eng::Engine::current();
  if (auto* s = e.system<ConsentState>()) return *s;
  return e.addSystem(std::make_unique<ConsentState>());
}

ConsentControls& ConsentInformation::controls() { return state().controls; }
const ConsentRecord& ConsentInformation::record() { return state().record; }

void ConsentInformation::post(float realSeconds, std::function<void()> fn) {
  eng::Engine& e = eng::Engine::current();
  e.routines().start(afterRealtime(realSeconds, std::move(fn)), kSdkOwner, "the consent SDK", e.clock());
}

void ConsentInformation::update(const ConsentRequestParameters& parameters,
                                std::function<void(std::optional<FormError>)> done) {
  ConsentState& s = state();
  ++s.record.updates;
  s.record.lastParameters = parameters;
  post(s.controls.updateDelay, [done = std::move(done)] {
    ConsentState& now = state();
    // A failed update leaves status, canRequestAds and updated as they were, so an earlier answer
    // still stands.
    if (now.controls.updateFails) {
      if (done) done(FormError{1, "The consent information could not be updated."});
      return;
    }
    now.updated = true;
    // Tested before consentRequired, so a user who already consented is not put back to Required
    // by a later update.
    if (now.obtained) {
      now.status = ConsentStatus::Obtained;
      now.canRequestAds = true;
    } else if (now.controls.consentRequired) {
      now.status = ConsentStatus::Required;
      now.canRequestAds = false;
    } else {
      now.status = ConsentStatus::NotRequired;
      now.canRequestAds = true;
    }
    if (done) done(std::nullopt);
  });
}

bool ConsentInformation::canRequestAds() { return state().canRequestAds; }

ConsentStatus ConsentInformation::consentStatus() {
  const ConsentState& s = state();
  // Overrides only the reported status; canRequestAds and the form logic keep using the real one.
  if (s.controls.reportedStatus) return static_cast<ConsentStatus>(*s.controls.reportedStatus);
  return s.status;
}

void ConsentInformation::reset() {
  ConsentState& s = state();
  ++s.record.resets;
  s.status = ConsentStatus::Unknown;
  s.canRequestAds = false;
  s.updated = false;
  s.obtained = false;
}

}  // namespace sdk::consent
