#pragma once
// Pulls one further scene into the present one additively (a map's detail scene), unless a scene of
// that name is loaded already.

#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "game/shell/VX_STATICS.h"

class VXLoadSceneAsync : public eng::Behaviour {
 public:
  // Scene data.
  VX_STATICS::SCENES sceneToLoad = VX_STATICS::SCENES::SCENE_MAP_1;

  void start() override;

 private:
  eng::Routine loadAdditive(std::string sceneName);
};
