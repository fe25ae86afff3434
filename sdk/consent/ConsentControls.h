#pragma once
// How the stand-in consent SDK answers. Delays are real seconds; answers arrive in a later frame on
// the main thread.

#include <optional>

namespace sdk::consent {

struct ConsentControls {
  bool updateFails = false;
  float updateDelay = 0;
  // The user lives where consent must be asked: until it is obtained the status is Required and no
  // ads may be requested. Otherwise the status is NotRequired and ads may be requested.
  bool consentRequired = true;
  bool formFails = false;
  float formDelay = 0;
  // The user's answer in the consent form.
  bool userConsents = true;
  // When set, the status the SDK reports whatever happened (an unknown value, for instance).
  std::optional<int> reportedStatus;
};

}  // namespace sdk::consent
