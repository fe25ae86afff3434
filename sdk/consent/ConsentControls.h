#pragma once
// How the stand-in consent SDK answers. Delays are real seconds; answers arrive in a later frame on
// the main thread.

#include <array>
#include <optional>
#include <string_view>

namespace sdk::consent {

// The ways an operator steers the stand-in in the running game (balsa --consent MODE): "ask", the
// consent form shows and the user agrees; "not-required", no form is needed; "refuse", the form shows
// and the user declines (no ads may be requested); "fail", the consent update fails.
inline constexpr std::array<std::string_view, 4> kConsentModes{"ask", "not-required", "refuse", "fail"};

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

  // The controls of one of kConsentModes; nullopt for another name.
  static std::optional<ConsentControls> forMode(std::string_view mode) {
    ConsentControls c;
    if (mode == "ask") return c;
    if (mode == "not-required") {
      c.consentRequired = false;
      return c;
    }
    if (mode == "refuse") {
      c.userConsents = false;
      return c;
    }
    if (mode == "fail") {
      c.updateFails = true;
      return c;
    }
    return std::nullopt;
  }
};

}  // namespace sdk::consent
