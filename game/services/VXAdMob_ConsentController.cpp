/*
 * Wraps the consent SDK's asynchronous calls and reports each outcome as an optional error text.
 * GatherConsent runs in two stages, an update of the consent information and then, if still
 * needed, the form; each path hands its result to onComplete. An empty onComplete is allowed
 * throughout.
 */
#include "game/services/VXAdMob_ConsentController.h"

#include <utility>

#include "sdk/consent/ConsentForm.h"
#include "sdk/consent/ConsentInformation.h"

namespace {

std::optional<std::string> messageOf(const std::optional<sdk::consent::FormError>& error) {
  if (!error) return std::nullopt;
  return error->message;
}

}  // namespace

bool VXAdMob_ConsentController::CanRequestAds() const { return sdk::consent::ConsentInformation::canRequestAds(); }

void VXAdMob_ConsentController::GatherConsent(Completion onComplete) {
  sdk::consent::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  sdk::consent::ConsentInformation::update(
      parameters, [onComplete = std::move(onComplete)](std::optional<sdk::consent::FormError> error) {
        // With no error but requests already allowed, messageOf yields nothing, so the caller sees
        // success and no form is shown.
        if (error || sdk::consent::ConsentInformation::canRequestAds()) {
          if (onComplete) onComplete(messageOf(error));
          return;
        }
        sdk::consent::ConsentForm::loadAndShowConsentFormIfRequired(
            [onComplete](std::optional<sdk::consent::FormError> formError) {
              if (onComplete) onComplete(messageOf(formError));
            });
      });
}

void VXAdMob_ConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
  sdk::consent::ConsentForm::showPrivacyOptionsForm(
      [onComplete = std::move(onComplete)](std::optional<sdk::consent::FormError> error) {
        if (onComplete) onComplete(messageOf(error));
      });
}

void VXAdMob_ConsentController::ResetConsentInformation() { sdk::consent::ConsentInformation::reset(); }
