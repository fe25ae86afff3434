#pragma once
// What the game asked of the stand-in consent SDK, for tests to read.

#include <optional>

#include "sdk/consent/ConsentRequestParameters.h"

namespace sdk::consent {

struct ConsentRecord {
  int updates = 0;
  std::optional<ConsentRequestParameters> lastParameters;
  int consentFormsShown = 0;
  int privacyOptionsFormsShown = 0;
  int resets = 0;
};

}  // namespace sdk::consent
