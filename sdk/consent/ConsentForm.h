#pragma once
// The stand-in consent SDK's forms. Nothing is drawn: a form "shows" and is dismissed after the
// controls' delay with the controls' answer.

#include <functional>
#include <optional>

#include "sdk/consent/FormError.h"

namespace sdk::consent {

class ConsentForm {
 public:
  // Loads and shows the consent form when the status is Required; `done` gets the error, or none
  // once the form is dismissed (or when no form was needed).
  static void loadAndShowConsentFormIfRequired(std::function<void(std::optional<FormError>)> done);
  // The form where the user reviews the answer; dismissing it keeps the stored answer.
  static void showPrivacyOptionsForm(std::function<void(std::optional<FormError>)> done);
};

}  // namespace sdk::consent
