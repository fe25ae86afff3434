/*
 * Fills an engine with the game's assets, prefabs and scenes, and collects the faults that should
 * stop a start. Registration runs straight through: a fault adds a line to the list and the next
 * step still runs, so the caller sees the problems together. The map tables are checked last, by
 * reading and parsing each one without keeping the result.
 */
#include "content/Content.h"

#include <optional>
#include <string_view>

#include "content/StreamingAsset.h"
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

namespace {

// The map scenes' tables, read as the scenes will read them.
void checkMapTables(std::vector<std::string>& problems) {
  // A bad table does not end the loop, so each broken one gives its own line. The parser supplies
  // the reason for a table that was read but does not parse.
  for (std::string_view scene : kMapTableScenes) {
    // Folder and scene name are joined without a separator, so the folder constant has to end in
    // one.
    const std::string file = std::string(kMapTableFolder) + std::string(scene) + ".json";
    const std::optional<std::string> text = readStreamingAsset(file);
    std::string why;
    if (!text)
      problems.push_back(file + ": cannot be read");
    else if (!MapDescription::fromJson(*text, file, &why))
      problems.push_back(why);
  }
}

}  // namespace

std::vector<std::string> registerAll(eng::Engine& engine) {
  std::vector<std::string> problems;
  registerShellAssets(engine);
  // A count of zero is the problem here; a catalogue with some usable aircraft adds no line.
  if (registerAircraftContent(engine) == 0)
    problems.push_back(std::string(kAircraftTableFile) + ": no aircraft to fly (see the errors above)");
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
  checkMapTables(problems);
  return problems;
}

}  // namespace content
