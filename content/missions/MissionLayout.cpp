#include "content/missions/MissionLayout.h"

#include <array>
#include <set>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

namespace content {
namespace {

using json = nlohmann::json;
using Kind = MissionStepSpec::Kind;
using CHARACTER = VXCharacterConfig::CHARACTER;

// Thrown while reading one file; turned into its error line.
struct Problem : std::runtime_error {
  using std::runtime_error::runtime_error;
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
T lookUp(const std::array<std::pair<std::string_view, T>, N>& table, const std::string& name, const std::string& what) {
  for (const auto& [n, v] : table)
    if (n == name) return v;
  throw Problem(what + " \"" + name + "\" is not known");
}

template <class E>
E member(const std::string& name, const std::string& what) {
  if (auto v = eng::text::enumParse<E>(name)) return *v;
  throw Problem(what + " \"" + name + "\" is not known");
}

const json* field(const json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::string text(const json& object, const char* key, const std::string& where, bool required) {
  const json* v = field(object, key);
  if (!v) {
    if (required) throw Problem(where + "lacks \"" + key + "\"");
    return {};
  }
  if (!v->is_string()) throw Problem(where + "\"" + key + "\" must be text");
  return v->get<std::string>();
}

int integer(const json& object, const char* key, int fallback, const std::string& where) {
  const json* v = field(object, key);
  if (!v) return fallback;
  if (!v->is_number_integer()) throw Problem(where + "\"" + key + "\" must be a whole number");
  return v->get<int>();
}

bool truth(const json& object, const char* key, bool fallback, const std::string& where) {
  const json* v = field(object, key);
  if (!v) return fallback;
  if (!v->is_boolean()) throw Problem(where + "\"" + key + "\" must be true or false");
  return v->get<bool>();
}

eng::Vector3 vector(const json& object, const char* key, const std::string& where) {
  const json* v = field(object, key);
  if (!v) return {};
  if (!v->is_array() || v->size() != 3 || !(*v)[0].is_number() || !(*v)[1].is_number() || !(*v)[2].is_number())
    throw Problem(where + "\"" + key + "\" must be three numbers");
  return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
}

bool placesTemplate(Kind k) { return k == Kind::InstantiatePrefab || k == Kind::Timer || k == Kind::SpawnObjectAt; }

MissionStepSpec readStep(const json& s, std::size_t index) {
  const std::string where = "step " + std::to_string(index + 1) + " ";
  if (!s.is_object()) throw Problem(where + "must be an object");
  MissionStepSpec step;
  step.id = text(s, "id", where, false);
  if (step.id.empty()) step.id = "step" + std::to_string(index + 1);
  step.kind = lookUp(kKinds, text(s, "type", where, true), "step type");
  if (const json* n = field(s, "next")) {
    if (n->is_null())
      step.next = std::string();
    else if (n->is_string() && !n->get<std::string>().empty())
      step.next = n->get<std::string>();
    else
      throw Problem(where + "\"next\" must be a step id or null");
  }
  step.prefab = text(s, "prefab", where, placesTemplate(step.kind));
  step.position = vector(s, "position", where);
  step.rotation = vector(s, "rotation", where);
  step.qtde = integer(s, "qtde", 1, where);
  step.qtdeCheckpoints = integer(s, "qtdeCheckpoints", 0, where);
  if (step.qtde < 0 || step.qtdeCheckpoints < 0) throw Problem(where + "counts must not be negative");
  if (const std::string m = text(s, "targetManeuver", where, false); !m.empty())
    step.targetManeuver = member<ManeuverType>(m, where + "maneuver");
  if (step.kind == Kind::Chat) {
    step.character = lookUp(kCharacters, text(s, "character", where, true), where + "character");
    step.text = text(s, "text", where, true);
  }
  step.waitForPlayerToContinue = truth(s, "waitForPlayerToContinue", true, where);
  return step;
}

MissionLayout read(const json& doc) {
  if (!doc.is_object()) throw Problem("the layout must be an object");
  MissionLayout layout;
  layout.mission = member<MISSION>(text(doc, "mission", "", true), "mission");
  if (layout.mission == MISSION::NONE) throw Problem("mission NONE has no layout");
  layout.missionName = text(doc, "missionName", "", false);
  layout.description = text(doc, "description", "", false);
  layout.menuIndex = integer(doc, "menuIndex", 0, "");
  if (const std::string c = text(doc, "category", "", false); !c.empty())
    layout.category = member<VX_STATICS::MISSION_CATEGORY_TYPE>(c, "category");
  if (const std::string m = text(doc, "scenary", "", false); !m.empty()) layout.scenary = member<SCENES>(m, "scenary");
  if (const json* t = field(doc, "timeToStart")) {
    if (!t->is_number() || t->get<float>() < 0) throw Problem("\"timeToStart\" must be a number of seconds, 0 or more");
    layout.timeToStart = t->get<float>();
  }
  if (const std::string first = text(doc, "executeFirst", "", false); !first.empty()) layout.executeFirst = first;
  if (const json* t = field(doc, "timeTrial")) {
    if (!t->is_number() || !(t->get<float>() > 0) || t->get<float>() > 3600)
      throw Problem("\"timeTrial\" must be a number of seconds, more than 0 and at most 3600");
    layout.timeTrial = t->get<float>();
  }

  if (const json* targets = field(doc, "targets")) {
    if (!targets->is_array()) throw Problem("\"targets\" must be a list");
    for (std::size_t i = 0; i < targets->size(); ++i) {
      const json& t = (*targets)[i];
      const std::string where = "target " + std::to_string(i + 1) + " ";
      if (!t.is_object()) throw Problem(where + "must be an object");
      MissionTargetSpec target;
      target.kind = member<VX_STATICS::MISSION_TRIGGER>(text(t, "kind", where, true), where + "kind");
      if (target.kind == VX_STATICS::MISSION_TRIGGER::NONE) throw Problem(where + "kind NONE is no target");
      target.position = vector(t, "position", where);
      target.rotation = vector(t, "rotation", where);
      layout.targets.push_back(target);
    }
  }

  const json* steps = field(doc, "steps");
  if (!steps || !steps->is_array() || steps->empty()) throw Problem("\"steps\" must be a list of at least one step");
  std::set<std::string> ids;
  for (std::size_t i = 0; i < steps->size(); ++i) {
    layout.steps.push_back(readStep((*steps)[i], i));
    if (!ids.insert(layout.steps.back().id).second)
      throw Problem("step id \"" + layout.steps.back().id + "\" is used twice");
  }
  for (const MissionStepSpec& s : layout.steps)
    if (s.next && !s.next->empty() && !ids.count(*s.next))
      throw Problem("step \"" + s.id + "\" goes on to \"" + *s.next + "\", which does not exist");
  if (layout.executeFirst && !ids.count(*layout.executeFirst))
    throw Problem("\"executeFirst\" names \"" + *layout.executeFirst + "\", which does not exist");
  return layout;
}

}  // namespace

std::optional<MissionLayout> MissionLayout::parse(std::string_view text, std::string_view source) {
  try {
    return read(json::parse(text));
  } catch (const json::exception& e) {
    eng::log::error("[MissionLayouts|parse] " + std::string(source) + ": not valid JSON: " + e.what());
  } catch (const Problem& e) {
    eng::log::error("[MissionLayouts|parse] " + std::string(source) + ": " + e.what());
  }
  return std::nullopt;
}

int MissionLayout::indexOf(std::string_view id) const {
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (steps[i].id == id) return static_cast<int>(i);
  return -1;
}

}  // namespace content
