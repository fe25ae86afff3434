#pragma once
// The overlay over the fly-by intro: once the map's scenery info is found it shows the airfield and
// country names, waits fadeWaitTime, fades the Skip button in over 1 s and fades its parts in one
// after another (the next starts when the present one reaches triggerPercent). The last part stays
// shown until the intro ends through the Skip button. Scaled time, after each frame's updates.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class VXUIOverviewCanvas : public eng::Behaviour {
 public:
  std::vector<eng::Ref<eng::CanvasGroup>> lstCanvasGroup;
  eng::Ref<eng::Text> labelAirfield;
  eng::Ref<eng::Text> labelCountry;
  float fadeDuration = 5;  // seconds of one part's fade-in
  float triggerPercent = 0.8f;
  int currentIndex = 0;
  float timer = 0;
  bool fadingIn = true;
  float fadeWaitTime = 2;  // seconds
  eng::Ref<eng::CanvasGroup> canvasGroupSkip;
  bool started = false;

  void lateUpdate() override;

  std::string typeName() const override { return "VXUIOverviewCanvas"; }
};
