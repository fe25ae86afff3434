#pragma once
// The stand-in consent SDK's state for the running engine: controls, record and the stored answer.

#include "engine/scene/EngineSystem.h"
#include "sdk/consent/ConsentControls.h"
#include "sdk/consent/ConsentRecord.h"
#include "sdk/consent/ConsentStatus.h"

namespace sdk::consent {

class ConsentState : public eng::EngineSystem {
 public:
  ConsentControls controls;
  ConsentRecord record;
  ConsentStatus status = ConsentStatus::Unknown;
  bool canRequestAds = false;
  bool updated = false;   // an update has succeeded since the start or the last reset
  bool obtained = false;  // the user consented in a form (kept until a reset)
};

}  // namespace sdk::consent
