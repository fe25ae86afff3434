/*
 * Turns the JSON text of one mission layout into a MissionLayout, or into one logged error and an
 * empty result. parse hands the document to read, which fills the descriptor, then the targets,
 * then the steps by way of readStep. A DataError raised anywhere on that path ends the reading and
 * is caught in parse. Links between steps are checked once every id is known, so a returned layout
 * names only steps it contains; buildMissionLayout relies on that when it turns ids into indexes.
 */
#include "content/missions/MissionLayout.h"

#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/DataRecord.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

namespace content {
namespace {

using json = nlohmann::json;
using Kind = MissionStepSpec::Kind;
using CHARACTER = VXCharacterConfig::CHARACTER;

// Every number of a layout, and how long its lists may be: data/missions-format.md gives the same
// ranges. A field added to a layout or a step adds its row here.
constexpr float kFar = 50000;  // world units, any position
// The names ending in [] bound the length of a list: a layout needs at least one step, while its
// targets may be an empty list.
constexpr DataRange kRanges[] = {
    {"menuIndex", 0, 1000},
    {"timeToStart", 0, 3600},
    {"timeTrial", 1, 3600},
    {"targets[]", 0, 1000},
    {"targets.position", -kFar, kFar},
    {"targets.rotation", -360, 360},
    {"steps[]", 1, 1000},
    {"steps.position", -kFar, kFar},
    {"steps.rotation", -360, 360},
    {"steps.qtde", 0, 10000},
    {"steps.qtdeCheckpoints", 0, 10000},
};

const DataNames<Kind> kKinds = {
    {"FreeFlight", Kind::FreeFlight},
    {"InstantiatePrefab", Kind::InstantiatePrefab},
    {"Timer", Kind::Timer},
    {"TimerCheckFinish", Kind::TimerCheckFinish},
    {"CheckCheckpoint", Kind::CheckCheckpoint},
    {"SpawnObjectAt", Kind::SpawnObjectAt},
    {"CheckAirplaneMovement", Kind::CheckAirplaneMovement},
    {"ConfigureHUD", Kind::ConfigureHUD},
    {"Chat", Kind::Chat},
};

const DataNames<CHARACTER> kCharacters = {
    {"AviatorAlex", CHARACTER::AviatorAlex},
    {"StardustAurora", CHARACTER::StardustAurora},
    {"SkyCaptainScott", CHARACTER::SkyCaptainScott},
    {"WingmanWalt", CHARACTER::WingmanWalt},
};

// Three numbers; absent: zero.
eng::Vector3 vector(const DataRecord& r, const char* key) {
  if (!r.has(key)) return {};
  // Exactly three numbers are asked for, which the fixed indexes below depend on.
  const std::vector<float> v = r.numbers(key, 3, 3);
  return {v[0], v[1], v[2]};
}

// The kinds for which readStep demands a prefab name. They are the same three that addStep looks a
// template up for, so a new placing kind belongs in both.
bool placesTemplate(Kind k) { return k == Kind::InstantiatePrefab || k == Kind::Timer || k == Kind::SpawnObjectAt; }

MissionStepSpec readStep(const DataRecord& s, std::size_t index) {
  MissionStepSpec step;
  step.id = s.text("id", "");
  // The first step, index 0, becomes "step1". A default can clash with a written id, as when the
  // second step calls itself "step1"; read then refuses the file.
  if (step.id.empty()) step.id = "step" + std::to_string(index + 1);
  step.kind = s.choice("type", kKinds);
  // Without the key, next stays unset and the following step is meant. Null is stored as an empty
  // string and ends the chain, so an empty text in the file is refused rather than taken for that
  // end.
  if (s.has("next")) {
    if (s.isNull("next"))
      step.next = std::string();
    else if (const std::string next = s.text("next"); !next.empty())
      step.next = next;
    else
      s.fail("next", "must be a step id or null");
  }
  step.prefab = placesTemplate(step.kind) ? s.text("prefab") : s.text("prefab", "");
  step.position = vector(s, "position");
  step.rotation = vector(s, "rotation");
  step.qtde = static_cast<int>(s.integer("qtde", 1));
  step.qtdeCheckpoints = static_cast<int>(s.integer("qtdeCheckpoints", 0));
  // An empty text counts as absent and leaves the maneuver at None.
  if (s.has("targetManeuver") && !s.text("targetManeuver").empty())
    step.targetManeuver = s.member<ManeuverType>("targetManeuver");
  // Only a chat has to name its speaker and words; other kinds keep the defaults of these fields.
  if (step.kind == Kind::Chat) {
    step.character = s.choice("character", kCharacters);
    step.text = s.text("text");
  }
  step.waitForPlayerToContinue = s.truth("waitForPlayerToContinue", true);
  return step;
}

MissionLayout read(const DataRecord& doc) {
  MissionLayout layout;
  layout.mission = doc.member<MISSION>("mission");
  // NONE is a member of the enum and would otherwise be accepted by the lookup above.
  if (layout.mission == MISSION::NONE) doc.fail("mission", "is NONE, which has no layout");
  layout.missionName = doc.text("missionName", "");
  layout.description = doc.text("description", "");
  layout.menuIndex = static_cast<int>(doc.integer("menuIndex", 0));
  // Absent and empty both keep NONE, since an empty text is not looked up as a member name.
  if (!doc.text("category", "").empty()) layout.category = doc.member<VX_STATICS::MISSION_CATEGORY_TYPE>("category");
  if (!doc.text("scenary", "").empty()) layout.scenary = doc.member<SCENES>("scenary");
  if (doc.has("timeToStart")) layout.timeToStart = doc.number("timeToStart");
  if (const std::string first = doc.text("executeFirst", ""); !first.empty()) layout.executeFirst = first;
  if (doc.has("timeTrial")) layout.timeTrial = doc.number("timeTrial");

  if (doc.has("targets"))
    for (const DataRecord& t : doc.objects("targets")) {
      MissionTargetSpec target;
      target.kind = t.member<VX_STATICS::MISSION_TRIGGER>("kind");
      if (target.kind == VX_STATICS::MISSION_TRIGGER::NONE) t.fail("kind", "is NONE, which is no target");
      target.position = vector(t, "position");
      target.rotation = vector(t, "rotation");
      layout.targets.push_back(target);
    }

  std::set<std::string> ids;
  // The records are kept beside layout.steps under the same indexes, so the second pass can report
  // a bad link on the record it came from.
  const std::vector<DataRecord> steps = doc.objects("steps");
  for (std::size_t i = 0; i < steps.size(); ++i) {
    layout.steps.push_back(readStep(steps[i], i));
    if (!ids.insert(layout.steps.back().id).second)
      steps[i].fail("id", "is \"" + layout.steps.back().id.substr(0, 40) + "\", used twice");
  }
  // This needs its own pass because a step may go on to one that stands later in the file: the
  // first may name the fifth. An empty next is the end of the chain and needs no match.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const MissionStepSpec& s = layout.steps[i];
    if (s.next && !s.next->empty() && !ids.count(*s.next))
      steps[i].fail("next", "goes on to \"" + s.next->substr(0, 40) + "\", which does not exist");
  }
  if (layout.executeFirst && !ids.count(*layout.executeFirst))
    doc.fail("executeFirst", "names \"" + layout.executeFirst->substr(0, 40) + "\", which does not exist");
  return layout;
}

// The layout's mission for messages, when the file gives a readable one.
std::string recordName(const json& doc) {
  // This runs before the document has been checked, so it tests shape, type and length itself. A
  // name over 64 characters gives "layout" instead.
  if (doc.is_object()) {
    auto it = doc.find("mission");
    if (it != doc.end() && it->is_string() && !it->get_ref<const std::string&>().empty() &&
        it->get_ref<const std::string&>().size() <= 64)
      return it->get<std::string>();
  }
  return "layout";
}

}  // namespace

std::optional<MissionLayout> MissionLayout::parse(std::string_view text, std::string_view source) {
  try {
    const json doc = parseDataFile(text, std::string(source));
    return read(DataRecord(doc, std::string(source), recordName(doc), kRanges));
  } catch (const DataError& e) {
    eng::log::error(std::string("[MissionLayouts|parse] ") + e.what());
  }
  return std::nullopt;
}

// A linear search in file order; parse has made the ids unique, so the first match is the only
// one.
int MissionLayout::indexOf(std::string_view id) const {
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (steps[i].id == id) return static_cast<int>(i);
  return -1;
}

}  // namespace content
