/*
 * Turns a published VXMessageScene into a scene load: the handler is on the bus between onEnable
 * and onDisable, and it writes the history before it starts the load.
 */
#include "game/shell/VXSceneManagementListener.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "game/shell/VXMessageOutsideASMDEF.h"
#include "game/shell/VXTools.h"

void VXSceneManagementListener::onEnable() {
  VXMessageOutsideASMDEF::Subscribe<VXMessageScene>(this, &VXSceneManagementListener::OnChangeScene);
}

void VXSceneManagementListener::onDisable() {
  VXMessageOutsideASMDEF::Unsubscribe<VXMessageScene>(this, &VXSceneManagementListener::OnChangeScene);
}

void VXSceneManagementListener::OnChangeScene(const VXMessageScene& message) {
  // The history's first entry is the scene the player leaves, when it has a SCENES name.
  if (VX_STATICS::lstScenes.empty()) {
    const std::string& active = eng::scenes().activeScene().name();
    if (auto scene = eng::text::enumParse<VX_STATICS::SCENES>(active, true)) VX_STATICS::lstScenes.push_back(*scene);
  }
  // Recorded before the load, so a first change from MENU_SCENE to SCENE_MAP_1 leaves [MENU_SCENE,
  // SCENE_MAP_1] and checkLastScene(MENU_SCENE) then answers true.
  VX_STATICS::lstScenes.push_back(message.To);
  eng::AudioListener::setPause(false);
  // A pause leaves the scale at 0, which could otherwise carry over into the next scene.
  eng::Time::setTimeScale(1);
  VXTools::LoadScene(eng::text::enumName(message.To));
}

void VXSceneManagementListener::ChangeScene(VX_STATICS::SCENES toLoad) {
  VXMessageOutsideASMDEF::Publish(VXMessageScene(toLoad));
}
