#include "content/missions/MissionLayout.h"

#include <array>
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

constexpr std::array<std::pair<std::string_view, Kind>, 9> kKinds{{
    {"FreeFlight", Kind::FreeFlight},
    {"InstantiatePrefab", Kind::InstantiatePrefab},
    {"Timer", Kind::Timer},
    {"TimerCheckFinish", Kind::TimerCheckFinish},
    {"CheckCheckpoint", Kind::CheckCheckpoint},
    {"SpawnObjectAt", Kind::SpawnObjectAt},
    {"CheckAirplaneMovement", Kind::CheckAirplaneMovement},
    {"ConfigureHUD", Kind::ConfigureHUD},
    {"Chat", Kind::Chat},
}};

constexpr std::array<std::pair<std::string_view, CHARACTER>, 4> kCharacters{{
    {"AviatorAlex", CHARACTER::AviatorAlex},
    {"StardustAurora", CHARACTER::StardustAurora},
    {"SkyCaptainScott", CHARACTER::SkyCaptainScott},
    {"WingmanWalt", CHARACTER::WingmanWalt},
}};

template <class T, std::size_t N>
T lookUp(const DataRecord& r, const char* key, const std::array<std::pair<std::string_view, T>, N>& table) {
  const std::string name = r.text(key);
  for (const auto& [n, v] : table)
    if (n == name) return v;
  r.fail(key, "is \"" + name.substr(0, 40) + "\", which is not known");
}

template <class E>
E member(const DataRecord& r, const char* key) {
  const std::string name = r.text(key);
  if (auto v = eng::text::enumParse<E>(name)) return *v;
  r.fail(key, "is \"" + name.substr(0, 40) + "\", which is not known");
}

// Three numbers; absent: zero.
eng::Vector3 vector(const DataRecord& r, const char* key) {
  if (!r.has(key)) return {};
  const std::vector<float> v = r.numbers(key, 3, 3);
  return {v[0], v[1], v[2]};
}

bool placesTemplate(Kind k) { return k == Kind::InstantiatePrefab || k == Kind::Timer || k == Kind::SpawnObjectAt; }

MissionStepSpec readStep(const DataRecord& s, std::size_t index) {
  MissionStepSpec step;
  step.id = s.text("id", "");
  if (step.id.empty()) step.id = "step" + std::to_string(index + 1);
  step.kind = lookUp(s, "type", kKinds);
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
  if (s.has("targetManeuver") && !s.text("targetManeuver").empty())
    step.targetManeuver = member<ManeuverType>(s, "targetManeuver");
  if (step.kind == Kind::Chat) {
    step.character = lookUp(s, "character", kCharacters);
    step.text = s.text("text");
  }
  step.waitForPlayerToContinue = s.truth("waitForPlayerToContinue", true);
  return step;
}

MissionLayout read(const DataRecord& doc) {
  MissionLayout layout;
  layout.mission = member<MISSION>(doc, "mission");
  if (layout.mission == MISSION::NONE) doc.fail("mission", "is NONE, which has no layout");
  layout.missionName = doc.text("missionName", "");
  layout.description = doc.text("description", "");
  layout.menuIndex = static_cast<int>(doc.integer("menuIndex", 0));
  if (!doc.text("category", "").empty()) layout.category = member<VX_STATICS::MISSION_CATEGORY_TYPE>(doc, "category");
  if (!doc.text("scenary", "").empty()) layout.scenary = member<SCENES>(doc, "scenary");
  if (doc.has("timeToStart")) layout.timeToStart = doc.number("timeToStart");
  if (const std::string first = doc.text("executeFirst", ""); !first.empty()) layout.executeFirst = first;
  if (doc.has("timeTrial")) layout.timeTrial = doc.number("timeTrial");

  if (doc.has("targets"))
    for (const DataRecord& t : doc.objects("targets")) {
      MissionTargetSpec target;
      target.kind = member<VX_STATICS::MISSION_TRIGGER>(t, "kind");
      if (target.kind == VX_STATICS::MISSION_TRIGGER::NONE) t.fail("kind", "is NONE, which is no target");
      target.position = vector(t, "position");
      target.rotation = vector(t, "rotation");
      layout.targets.push_back(target);
    }

  std::set<std::string> ids;
  const std::vector<DataRecord> steps = doc.objects("steps");
  for (std::size_t i = 0; i < steps.size(); ++i) {
    layout.steps.push_back(readStep(steps[i], i));
    if (!ids.insert(layout.steps.back().id).second)
      steps[i].fail("id", "is \"" + layout.steps.back().id.substr(0, 40) + "\", used twice");
  }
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

int MissionLayout::indexOf(std::string_view id) const {
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (steps[i].id == id) return static_cast<int>(i);
  return -1;
}

}  // namespace content
