#pragma once
// The rule the mission counters share: once the mission's HUD step has set a suffix of at least two
// characters ("/10"), the label shows VX_STATICS::MISSION_CHECKPOINT_AMOUNT followed by it, rewritten
// only when the amount changes. `qtde` is the amount last shown (-1: none yet).

#include <string>

#include "engine/ui/Text.h"
#include "game/shell/VX_STATICS.h"

inline void updateMissionCounterText(int& qtde, const std::string& sufix, eng::Text* label) {
  if (sufix.size() < 2 || VX_STATICS::MISSION_CHECKPOINT_AMOUNT == qtde) return;
  qtde = VX_STATICS::MISSION_CHECKPOINT_AMOUNT;
  if (label) label->setText(std::to_string(qtde) + sufix);
}
