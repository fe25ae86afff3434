/*
 * Plays out the two consent forms as delayed steps over the shared ConsentState, where a granted
 * consent is stored for later updates to find.
 */
#include "sdk/consent/ConsentForm.h"

#include <utility>

#include "sdk/consent/ConsentInformation.h"

namespace sdk::consent {

void ConsentForm::loadAndShowConsentFormIfRequired(std::function<void(std::optional<FormError>)> done) {
  ConsentInformation::post(ConsentInformation::controls().formDelay, [done = std::move(done)] {
    // Read when the step runs, not when it was requested, so an update or reset that lands during
    // formDelay decides the outcome.
    ConsentState& s = ConsentInformation::state();
    if (s.status != ConsentStatus::Required) {
      if (done) done(std::nullopt);
      return;
    }
    if (s.controls.formFails) {
      if (done) done(FormError{2, "The consent form could not be loaded."});
      return;
    }
    ++s.record.consentFormsShown;
    // A refusal leaves the status Required yet still reports no error, so callers must check
    // canRequestAds afterwards.
    if (s.controls.userConsents) {
      s.obtained = true;
      s.status = ConsentStatus::Obtained;
      s.canRequestAds = true;
    }
    if (done) done(std::nullopt);
  });
}

void ConsentForm::showPrivacyOptionsForm(std::function<void(std::optional<FormError>)> done) {
  ConsentInformation::post(ConsentInformation::controls().formDelay, [done = std::move(done)] {
    ConsentState& s = ConsentInformation::state();
    if (!s.updated) {
      if (done) done(FormError{3, "The privacy options form is not available before an update."});
      return;
    }
    ++s.record.privacyOptionsFormsShown;
    if (done) done(std::nullopt);
  });
}

}  // namespace sdk::consent
