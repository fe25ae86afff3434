/*
 * Registers a template for each readable layout file of a folder and builds the object tree when
 * such a template is placed. registerMissionLayouts lists and parses the files and stores a
 * factory per mission; the factory makes the chat voices on its first call and passes them to
 * buildMissionLayout. That function creates the descriptor, runner, targets and step objects, with
 * addStep choosing the component for each step, and links the steps last. The builder expects a
 * layout that came through MissionLayout::parse, because it does not check ids again.
 */
#include "content/missions/MissionLayouts.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "content/StreamingAsset.h"
#include "content/missions/ChatVoice.h"
#include "content/missions/MissionTargets.h"
#include "content/session/MissionScreens.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/session/VXMissionCheckAirplaneMovement.h"
#include "game/session/VXMissionConfigureHUD.h"
#include "game/session/VXMissionController.h"
#include "game/session/VXMissionInfo.h"
#include "game/session/VXMissionStepChat.h"
#include "game/session/VXMissionStepCheckCheckpoint.h"
#include "game/session/VXMissionStepFreeFlight.h"
#include "game/session/VXMissionStepInstantiatePrefab.h"
#include "game/session/VXMissionStepSpawnObjectAt.h"
#include "game/session/VXMissionStepTimer.h"
#include "game/session/VXMissionStepTimerCheckFinish.h"

namespace content {
namespace {

using Kind = MissionStepSpec::Kind;

// An unknown name is logged and gives null, so the step is still built, without a template, and
// the rest of the layout goes on. The layout name serves only the message.
std::shared_ptr<const eng::Prefab> templateNamed(const eng::Resources& resources, const std::string& name,
                                                 const std::string& layout) {
  std::shared_ptr<const eng::Prefab> found = resources.hasPrefab(name) ? resources.loadPrefab(name) : nullptr;
  if (!found) eng::log::error("[MissionLayouts|build] " + layout + " places \"" + name + "\", which does not exist");
  return found;
}

// Adds the component that fits the kind and returns it as the common base, so the caller can chain
// steps without knowing their kinds. A new kind needs a case here, or it ends up as free flight.
VXMissionStep& addStep(eng::GameObject& object, const MissionStepSpec& spec, const eng::Resources& resources,
                       const std::string& layout, const ChatVoices& voices) {
  switch (spec.kind) {
    case Kind::FreeFlight:
      return object.addComponent<VXMissionStepFreeFlight>();
    case Kind::InstantiatePrefab: {
      auto& s = object.addComponent<VXMissionStepInstantiatePrefab>();
      s.prefabToInstantiate = templateNamed(resources, spec.prefab, layout);
      return s;
    }
    case Kind::Timer: {
      auto& s = object.addComponent<VXMissionStepTimer>();
      s.toSpawn = templateNamed(resources, spec.prefab, layout);
      return s;
    }
    case Kind::TimerCheckFinish:
      return object.addComponent<VXMissionStepTimerCheckFinish>();
    case Kind::CheckCheckpoint: {
      auto& s = object.addComponent<VXMissionStepCheckCheckpoint>();
      s.qtde = spec.qtde;
      return s;
    }
    case Kind::SpawnObjectAt: {
      auto& s = object.addComponent<VXMissionStepSpawnObjectAt>();
      s.toSpawn = templateNamed(resources, spec.prefab, layout);
      // The place is handed over as a child object, so position and rotation are local to the step
      // object, not to the world.
      eng::Transform& marker = object.addChild("Marker").transform();
      marker.setLocalPosition(spec.position);
      marker.setLocalRotation(eng::Quaternion::euler(spec.rotation));
      return s;
    }
    case Kind::CheckAirplaneMovement:
      return object.addComponent<VXMissionCheckAirplaneMovement>();
    case Kind::ConfigureHUD: {
      auto& s = object.addComponent<VXMissionConfigureHUD>();
      s.qtdeCheckpoints = spec.qtdeCheckpoints;
      s.targetManeuver = spec.targetManeuver;
      return s;
    }
    case Kind::Chat: {
      auto& s = object.addComponent<VXMissionStepChat>();
      s.chatMessage = VXChatMessage(spec.character, spec.text);
      // A missing voice is normal: chatVoices leaves out lines with nothing to say, and callers
      // may pass an empty map. The message then gets no clip here.
      if (auto voice = voices.find(spec.id); voice != voices.end()) s.chatMessage.audioClip = voice->second;
      s.waitForPlayerToContinue = spec.waitForPlayerToContinue;
      return s;
    }
  }
  // Every listed kind has returned by now; this covers a value outside the enum, since a reference
  // has to be returned.
  return object.addComponent<VXMissionStepFreeFlight>();
}

}  // namespace

// Keys are step ids, which parse keeps unique, so no clip replaces another. The clip name also
// carries the mission, as in "Voices/VXMission_Tutorial/step1".
ChatVoices chatVoices(const MissionLayout& layout) {
  ChatVoices voices;
  const std::string name = eng::text::enumName(layout.mission);
  for (const MissionStepSpec& spec : layout.steps)
    if (spec.kind == Kind::Chat)
      if (auto clip = chatVoice(spec.character, spec.text, "Voices/" + name + "/" + spec.id)) voices[spec.id] = clip;
  return voices;
}

std::unique_ptr<eng::GameObject> buildMissionLayout(const MissionLayout& layout, const eng::Resources& resources,
                                                    const ChatVoices& voices) {
  const std::string name = eng::text::enumName(layout.mission);
  auto root = std::make_unique<eng::GameObject>(name);
  auto& info = root->addComponent<VXMissionInfo>();
  info.missionPrefab = layout.mission;
  info.missionName = layout.missionName;
  info.description = layout.description;
  info.menuIndex = layout.menuIndex;
  info.category = layout.category;
  info.scenary = layout.scenary;
  auto& runner = root->addComponent<VXMissionController>();
  // An unset time leaves the value the runner component starts with.
  if (layout.timeToStart) runner.timeToStart = *layout.timeToStart;

  if (layout.timeTrial) root->transform().adoptChild(buildTimeTrialCanvas(*layout.timeTrial));

  if (!layout.targets.empty()) {
    eng::GameObject& targets = root->addChild("Targets");
    for (const MissionTargetSpec& t : layout.targets) {
      // Positions and rotations are set on the returned root, so all parts of a target move
      // together.
      eng::GameObject& target = addMissionTarget(targets, t.kind);
      target.transform().setLocalPosition(t.position);
      target.transform().setLocalRotation(eng::Quaternion::euler(t.rotation));
    }
  }

  // Holds the components in the order of layout.steps, so an index from indexOf fits both lists.
  // All of them must exist before any is linked, because a step can point forward as well as back.
  std::vector<VXMissionStep*> steps;
  for (const MissionStepSpec& spec : layout.steps)
    steps.push_back(&addStep(root->addChild(spec.id), spec, resources, name, voices));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const MissionStepSpec& spec = layout.steps[i];
    // With three steps and no next given, index 0 leads to 1, 1 to 2, and 2 to null. A named next
    // may jump anywhere in the list. An empty one matches neither branch and leaves nextStep as
    // the component set it.
    if (!spec.next)
      steps[i]->nextStep = i + 1 < steps.size() ? steps[i + 1] : nullptr;
    else if (!spec.next->empty())
      steps[i]->nextStep = steps[static_cast<std::size_t>(layout.indexOf(*spec.next))];
  }
  // An unknown id would make indexOf return -1, which the cast turns into a huge index; parse has
  // refused such a layout already.
  if (layout.executeFirst) runner.executeFirst = steps[static_cast<std::size_t>(layout.indexOf(*layout.executeFirst))];
  return root;
}

int registerMissionLayouts(eng::Resources& resources, const std::filesystem::path& folder) {
  // Done before the folder is read, so the target templates exist even when the listing fails and
  // 0 is returned.
  registerMissionTargets(resources);
  std::vector<std::filesystem::path> files;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception, and the reason is logged afterwards.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec) {
    eng::log::error("[MissionLayouts|register] cannot list " + folder.string() + ": " + ec.message());
    return 0;
  }
  // Directory order is unspecified. Sorting fixes which file wins when two describe the same
  // mission: of a.json and b.json, a.json is registered and b.json is logged and skipped.
  std::sort(files.begin(), files.end());
  int registered = 0;
  for (const auto& file : files) {
    const std::string source = kMissionLayoutFolder + std::string("/") + file.filename().string();
    const std::optional<std::string> text = eng::files::readAll(file);
    if (!text) {
      eng::log::error("[MissionLayouts|register] " + source + ": cannot be read");
      continue;
    }
    std::optional<MissionLayout> layout = MissionLayout::parse(*text, source);
    if (!layout) continue;
    const std::string name = eng::text::enumName(layout->mission);
    if (resources.hasPrefab(name)) {
      eng::log::error("[MissionLayouts|register] " + source + ": " + name + " is already registered");
      continue;
    }
    // The voices are made when the layout is first placed and kept for later placings.
    auto voices = std::make_shared<std::optional<ChatVoices>>();
    // The factory owns its layout but holds resources by reference, so resources must outlive it.
    // The voices sit behind a shared pointer so that copies of the factory share one cache, and so
    // that the lambda, whose own captures are const, can still fill it.
    resources.addPrefab(name, [layout = std::move(*layout), &resources, voices] {
      if (!*voices) *voices = chatVoices(layout);
      return buildMissionLayout(layout, resources, **voices);
    });
    ++registered;
  }
  return registered;
}

int registerMissionLayouts(eng::Resources& resources) {
  return registerMissionLayouts(resources, streamingAssetsFolder() / kMissionLayoutFolder);
}

}  // namespace content
