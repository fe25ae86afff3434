#pragma once
// One step of a mission's chain: a child object of the layout with one subclass of this. The runner
// begins a step, polls finish() every frame and, after a short breath, begins its nextStep. A step's
// object is active only while it is the current step; customUpdate runs only while RUNNING.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

class VXMissionController;

class VXMissionStep : public eng::Behaviour {
 public:
  enum class STATE : std::int32_t {
    WAITING = 0,
    RUNNING = 1,
    FINISHED = 2,
  };

  STATE stepState = STATE::WAITING;
  eng::Ref<VXMissionStep> nextStep;  // empty for the last step
  eng::Ref<VXMissionController> missionControl;

  virtual void customBegin() {}
  // Polled by the runner.
  virtual bool finish();
  virtual void customUpdate() {}

  // Called by the runner: records it, RUNNING, the object shown, then customBegin.
  void begin(VXMissionController& missionControl);
  // Called by the step itself: FINISHED and its object hidden.
  void finishThisStep();

  void update() override;

  std::string typeName() const override { return "VXMissionStep"; }
};
