/*
 * Adds speaker lookup and the continue marker to the typewriter box, by wrapping its start, end
 * and idle steps.
 */
#include "game/session/VXChatCanvas.h"

void VXChatCanvas::StartTypewriter(VXChatMessage& chatMessage) {
  // Must come before the base call, which reads characterConfig. The copy is stored in the
  // caller's message, so a replayed line skips the lookup, while a failed one is tried again.
  if (!chatMessage.characterConfig) {
    if (const VXCharacter* cast = character.get()) {
      if (const VXCharacterConfig* config = cast->getCharacterConfig(chatMessage.character))
        chatMessage.characterConfig = *config;
    }
  }
  VXChatTypeWriter::StartTypewriter(chatMessage);
  if (eng::GameObject* marker = chatEnd.get()) marker->setActive(false);
}

void VXChatCanvas::typeWriterEnd() {
  VXChatTypeWriter::typeWriterEnd();
  eng::GameObject* marker = chatEnd.get();
  if (marker && !marker->activeSelf()) marker->setActive(true);
}

void VXChatCanvas::customNone() {
  if (eng::GameObject* marker = chatEnd.get()) marker->setActive(false);
}
