#pragma once
// A frames-per-second readout for debug builds: the mean rate of the last 20 frames, between two texts
// of the scene data. In other builds it switches itself off at once.

#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

class VXFrameRateDisplay : public eng::Behaviour {
 public:
#ifdef NDEBUG
  static constexpr bool kDebugBuild = false;
#else
  static constexpr bool kDebugBuild = true;
#endif

  eng::Ref<eng::Text> fpsText;
  std::string prevText;
  std::string postText;
  std::array<float, 20> avgReads{};  // unscaled frame times, seconds
  int count = 0;                     // next slot, 0..19
  float avgDt = 0;                   // sum of the 20 frame times
  // Whether this counts as a debug build (the build type unless a scene or test says otherwise).
  bool debugBuild = kDebugBuild;

  void onEnable() override;
  void start() override;
  void lateUpdate() override;

  // prevText, the mean rate with one decimal ("N1"), postText; "0.0" before any time has passed.
  std::string readout() const;

 private:
  void setUp();
};
