#pragma once
// The help picture of one maneuver.

#include <memory>

#include "engine/ui/Sprite.h"
#include "game/shell/VX_STATICS.h"

struct VXUIManouverStuntHelpInfo {
  ManeuverType type = ManeuverType::None;
  std::shared_ptr<const eng::Sprite> iconHelp;
};
