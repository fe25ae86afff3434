#pragma once
// The scene-change request carried by the message bus.

#include "game/shell/VX_STATICS.h"

struct VXMessageScene {
  explicit VXMessageScene(VX_STATICS::SCENES to) : To(to) {}
  VX_STATICS::SCENES To;
};
