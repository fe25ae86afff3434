#include "content/Content.h"

#include "content/aircraft/AircraftContent.h"
#include "content/missions/MissionLayouts.h"
#include "content/maps/BuildList.h"
#include "content/maps/CustomizationScene.h"
#include "content/maps/FirstScene.h"
#include "content/maps/LoadingScene.h"
#include "content/maps/MapScenes.h"
#include "content/maps/MenuScene.h"
#include "content/maps/StartScene.h"
#include "content/maps/ToolsTestScene.h"
#include "content/prefabs/ShellAssets.h"
#include "content/session/ChatCanvas.h"
#include "content/session/ControllerConfigPanel.h"
#include "content/session/GameCanvas.h"
#include "content/session/ManouverCheckModel.h"
#include "content/session/MissionScreens.h"
#include "content/session/MissionWidgets.h"
#include "content/session/OverviewCanvas.h"
#include "content/session/TransmitterSticks.h"
#include "engine/scene/Engine.h"

namespace content {

void registerAll(eng::Engine& engine) {
  registerShellAssets(engine);
  registerAircraftContent(engine);
  registerManouverCheck(engine.resources());
  registerChatCanvas(engine.resources());
  registerTransmitterSticks(engine.resources());
  registerControllerConfigPanel(engine.resources());
  registerMissionScreens(engine.resources());
  registerMissionWidgets(engine.resources());
  registerGameCanvas(engine.resources());
  registerOverviewCanvas(engine.resources());
  registerMissionLayouts(engine.resources());
  registerFirstScene(engine);
  registerLoadingScene(engine);
  registerMenuScene(engine);
  registerMapScenes(engine);
  registerStartScene(engine);
  registerCustomizationScene(engine);
  registerToolsTestScene(engine);
  registerBuildList(engine);
}

}  // namespace content
