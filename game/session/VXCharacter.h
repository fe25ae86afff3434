#pragma once
// The chat box's cast: every character a mission's chat lines may name, with its shown name and
// portrait (scene data).

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/session/VXCharacterConfig.h"

class VXCharacter : public eng::Behaviour {
 public:
  std::vector<VXCharacterConfig> lstCharacters;

  // The first entry for `character`; null when the list has none. The pointer is valid until the list
  // changes.
  const VXCharacterConfig* getCharacterConfig(VXCharacterConfig::CHARACTER character) const;

  std::string typeName() const override { return "VXCharacter"; }
};
