#pragma once
// The stand-in SDK's ad inspector: a developer screen over the app that lists the ad units and their
// adapters. Opening it answers once, when the developer closes it, with the error that kept it from
// opening or null. The stand-in has no screen: it "closes" after closeDelay seconds of real time,
// answering on the main thread in a later frame. Its controls and record start fresh with every engine.

#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/EngineSystem.h"
#include "sdk/ads/AdError.h"

namespace sdk::ads {

class AdDiagnostics {
 public:
  struct Controls {
    std::optional<AdError> error;  // the answer of the next opens; none: it opens and closes fine
    float closeDelay = 0;          // real seconds
  };
  struct State : eng::EngineSystem {
    Controls controls;
    int opens = 0;
  };

  static void open(std::function<void(std::shared_ptr<const AdError>)> closed);
  static Controls& controls();
  static int opens();

 private:
  static State& state();
};

}  // namespace sdk::ads
