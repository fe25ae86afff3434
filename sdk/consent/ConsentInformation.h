#pragma once
// The stand-in consent SDK's information calls, and its controls for tests. Answers are delivered by
// routines on the engine's scheduler, never inside the call.

#include <functional>
#include <optional>

#include "sdk/consent/ConsentControls.h"
#include "sdk/consent/ConsentRecord.h"
#include "sdk/consent/ConsentRequestParameters.h"
#include "sdk/consent/ConsentState.h"
#include "sdk/consent/ConsentStatus.h"
#include "sdk/consent/FormError.h"

namespace sdk::consent {

class ConsentInformation {
 public:
  // Refreshes the status; `done` gets the error, or none on success.
  static void update(const ConsentRequestParameters& parameters, std::function<void(std::optional<FormError>)> done);
  static bool canRequestAds();
  static ConsentStatus consentStatus();
  // Forgets the stored answer: the status is Unknown and no ads may be requested until the next update.
  static void reset();

  static ConsentControls& controls();
  static const ConsentRecord& record();
  static ConsentState& state();
  // Runs `fn` on the main thread after `realSeconds` of real time, in a later frame phase.
  static void post(float realSeconds, std::function<void()> fn);
};

}  // namespace sdk::consent
