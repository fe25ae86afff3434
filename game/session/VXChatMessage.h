#pragma once
// One line a mission's chat step says: who says it, the text (rich-text tags allowed) and an optional
// recorded voice. The speaker's shown name and portrait are looked up in the chat box's cast when the
// line starts and kept here as a copy.

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "game/session/VXCharacterConfig.h"

struct VXChatMessage {
  VXCharacterConfig::CHARACTER character = VXCharacterConfig::CHARACTER::AviatorAlex;
  // Empty until the line starts, and when the cast lacks the character.
  std::optional<VXCharacterConfig> characterConfig;
  std::string text;
  std::shared_ptr<eng::AudioClip> audioClip;

  VXChatMessage() = default;
  VXChatMessage(VXCharacterConfig::CHARACTER character, std::string text)
      : character(character), text(std::move(text)) {}
};
