#pragma once
// The chat box on the flight HUD through which missions talk to the player: the typewriter box with a
// continue marker shown once a line is fully shown, the cast of speakers, and a progress bar that the
// mission's chat step fills while it counts down to the end of a line.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/session/VXCharacter.h"
#include "game/session/VXChatTypeWriter.h"

namespace eng {
class Image;
}

class VXChatCanvas : public VXChatTypeWriter {
 public:
  eng::Ref<eng::GameObject> chatEnd;  // the continue marker
  eng::Ref<VXCharacter> character;
  eng::Ref<eng::Image> chatProgressBar;  // filled by the mission's chat step

  // As the base, with the continue marker hidden. A line whose speaker has not been looked up yet is
  // looked up in `character` first.
  void StartTypewriter(VXChatMessage& chatMessage) override;
  // As the base, with the continue marker shown.
  void typeWriterEnd() override;
  // Keeps the continue marker hidden.
  void customNone() override;

  std::string typeName() const override { return "VXChatCanvas"; }
};
