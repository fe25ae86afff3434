#pragma once
// The HUD's wind panel as the session driver sees it: once per session, before the first frame, the
// driver hands it the stored wind settings to apply.

#include "engine/scene/Behaviour.h"

class VXUIWindConfigInterface : public eng::Behaviour {
 public:
  virtual void initWindConfig() {}
};
