/*
 * Looks a speaker up by scanning the cast, handing out a pointer into the list rather than a copy.
 */
#include "game/session/VXCharacter.h"

const VXCharacterConfig* VXCharacter::getCharacterConfig(VXCharacterConfig::CHARACTER character) const {
  for (const VXCharacterConfig& config : lstCharacters)
    if (config.character == character) return &config;
  return nullptr;
}
