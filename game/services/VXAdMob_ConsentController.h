#pragma once
// Gathers the user's consent through the consent SDK before the advertising SDK may start, and offers
// the privacy-options form and a reset of the stored answers.

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"

class VXAdMob_ConsentController : public eng::Behaviour {
 public:
  // An error text, absent on success.
  using Completion = std::function<void(std::optional<std::string>)>;

  // The consent SDK's answer: ads may be requested.
  bool CanRequestAds() const;
  // Updates the consent information (not tagged as under the age of consent); when that fails or
  // ads may already be requested, onComplete follows at once with the error or none; otherwise the
  // consent form is shown if required and onComplete follows its dismissal.
  void GatherConsent(Completion onComplete);
  void ShowPrivacyOptionsForm(Completion onComplete);
  void ResetConsentInformation();
};
