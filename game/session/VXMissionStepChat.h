#pragma once
// Says one chat line through the scene's chat box. While the box waits for the next line, the step
// ends on a tap on the box, or, when the player need not tap, kAutoContinueSeconds of game time after
// the line's voice has stopped, with the box's progress bar running down from 1 to 0 meanwhile.
// Without a chat box the step finishes at once (logged).

#include "engine/core/Ref.h"
#include "game/session/VXChatCanvas.h"
#include "game/session/VXChatMessage.h"
#include "game/session/VXMissionStep.h"

class VXMissionStepChat : public VXMissionStep {
 public:
  static constexpr float kAutoContinueSeconds = 1.5f;  // game time, exclusive

  VXChatMessage chatMessage;
  eng::Ref<VXChatCanvas> chatCanvas;  // found at begin
  bool waitForPlayerToContinue = true;
  float time = 0;  // seconds since the voice stopped

  void customBegin() override;
  void customUpdate() override;

  std::string typeName() const override { return "VXMissionStepChat"; }

 private:
  void endLine();
  static bool primaryPointerWentDown();
};
