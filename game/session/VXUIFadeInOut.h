#pragma once
// Wait, fade in, stay, fade out: shows its object's canvas group for a while and hides it again. The
// group takes pointers and is interactable only while fully shown. Runs on scaled time after the
// frame's updates, one phase step per frame, so an empty wait still costs one frame.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

class VXUIFadeInOut : public eng::Behaviour {
 public:
  enum class Phase : int { Idle = 0, Wait = 1, In = 2, Stay = 3, Out = 4 };

  eng::Ref<eng::CanvasGroup> _cg;
  Phase _phase = Phase::Idle;
  // Seconds of game time.
  float _wait = 0;
  float _in = 0;
  float _stay = 0;
  float _out = 0;
  float _elapsed = 0;  // in the present phase
  bool _running = false;

  // Takes the object's canvas group (adds one when missing) and hides it.
  void awake() override;
  void lateUpdate() override;

  // Starts over from the wait, also while running; a negative duration counts as 0.
  void begin(float waitTime, float timeIn, float timeStayIn, float timeOut);

  std::string typeName() const override { return "VXUIFadeInOut"; }

 private:
  eng::CanvasGroup* group();
  void show(float alpha, bool live);
  void enter(Phase phase);
};
