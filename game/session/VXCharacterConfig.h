#pragma once
// One of the in-game pilots who talk to the player in the chat box: who it is, the name shown and the
// portrait. The two voice fields name the character's voice in the outside speech service the lines
// were recorded with; they are authoring data and the game never reads them.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Sprite.h"

struct VXCharacterConfig {
  enum class CHARACTER : std::int32_t {
    AviatorAlex = 0,
    StardustAurora = 100,
    SkyCaptainScott = 200,
    WingmanWalt = 300,
  };

  CHARACTER character = CHARACTER::AviatorAlex;
  std::string characterName = "Aviator Alex";
  std::shared_ptr<const eng::Sprite> avatarFoto;
  std::string voiceOnElevenLabs;
  std::string voiceID;
};
