#pragma once
// The scene's end of the scene-change protocol: subscribed to the bus while enabled, it records the
// change in the scene history, undoes any pause and loads the target through the loading scene. Each
// scene from which the game can change scene carries exactly one.

#include "engine/scene/Behaviour.h"
#include "game/shell/VXMessageScene.h"
#include "game/shell/VX_STATICS.h"

class VXSceneManagementListener : public eng::Behaviour {
 public:
  void onEnable() override;
  void onDisable() override;

  void OnChangeScene(const VXMessageScene& message);

  // The same request as VX_STATICS::changeScene.
  static void ChangeScene(VX_STATICS::SCENES toLoad);
};
