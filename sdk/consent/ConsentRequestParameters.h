#pragma once
// What an update of the consent information tells the SDK about the user.

namespace sdk::consent {

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
};

}  // namespace sdk::consent
