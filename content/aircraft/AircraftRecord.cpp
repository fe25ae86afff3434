/*
 * Turns a JSON table of aircraft into checked records and looks them up by key. The path runs from
 * file to text to document, then through the array one record at a time, where small typed readers
 * fetch a field, check its type and range and throw with the field's dotted path. The table loader
 * puts source and record in front of that message, so one error names all three. Loading is all or
 * nothing: the first bad record or repeated key throws, and no partial table is returned. Nothing
 * is shared between calls apart from the constant name tables.
 */
#include "content/aircraft/AircraftRecord.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"

namespace content {

namespace {

using json = nlohmann::json;

// Failures inside one record carry the field path; the table loader adds source and record.
struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A list of spellings and their enum values, searched from front to back. An initializer_list
// doesn't own its elements; the tables below work because each is a named namespace-scope object,
// whose backing array lives as long as it does. Returning a Names from a function that builds it
// would leave it dangling. The string_views point at literals, which last for the whole run.
template <class E>
using Names = std::initializer_list<std::pair<std::string_view, E>>;

// clang-format off
const Names<AircraftRecord::Archetype> kArchetypes = {
    {"prop_low_wing", AircraftRecord::Archetype::PropLowWing},
    {"prop_mid_wing", AircraftRecord::Archetype::PropMidWing},
    {"prop_high_wing", AircraftRecord::Archetype::PropHighWing},
    {"biplane", AircraftRecord::Archetype::Biplane},
    {"triplane", AircraftRecord::Archetype::Triplane},
    {"twin_prop", AircraftRecord::Archetype::TwinProp},
    {"multi_prop", AircraftRecord::Archetype::MultiProp},
    {"jet_fighter", AircraftRecord::Archetype::JetFighter},
    {"jet_trainer", AircraftRecord::Archetype::JetTrainer},
    {"jet_airliner", AircraftRecord::Archetype::JetAirliner},
    {"jet_bomber", AircraftRecord::Archetype::JetBomber},
    {"delta_jet", AircraftRecord::Archetype::DeltaJet},
    {"flying_wing", AircraftRecord::Archetype::FlyingWing},
    {"vtol_jet", AircraftRecord::Archetype::VtolJet},
    {"tail_sitter", AircraftRecord::Archetype::TailSitter},
    {"glider", AircraftRecord::Archetype::Glider},
    {"motor_glider", AircraftRecord::Archetype::MotorGlider},
    {"foamie_3d", AircraftRecord::Archetype::Foamie3d},
    {"foamie_wing", AircraftRecord::Archetype::FoamieWing},
    {"floatplane", AircraftRecord::Archetype::Floatplane},
    {"flying_boat", AircraftRecord::Archetype::FlyingBoat},
    {"canard", AircraftRecord::Archetype::Canard},
    {"scifi", AircraftRecord::Archetype::Scifi},
    {"drone", AircraftRecord::Archetype::Drone},
};

const Names<AircraftRecord::WingPosition> kWingPositions = {
    {"low", AircraftRecord::WingPosition::Low},
    {"mid", AircraftRecord::WingPosition::Mid},
    {"high", AircraftRecord::WingPosition::High},
    {"shoulder", AircraftRecord::WingPosition::Shoulder},
    {"parasol", AircraftRecord::WingPosition::Parasol},
};

const Names<AircraftRecord::Planform> kPlanforms = {
    {"rectangular", AircraftRecord::Planform::Rectangular},
    {"tapered", AircraftRecord::Planform::Tapered},
    {"elliptical", AircraftRecord::Planform::Elliptical},
    {"delta", AircraftRecord::Planform::Delta},
    {"swept", AircraftRecord::Planform::Swept},
};

// Read independently of the archetype: "canard" is a spelling in both tables, and fromJson doesn't
// compare the two fields.
const Names<AircraftRecord::Tail> kTails = {
    {"conventional", AircraftRecord::Tail::Conventional},
    {"t_tail", AircraftRecord::Tail::TTail},
    {"v_tail", AircraftRecord::Tail::VTail},
    {"twin_tail", AircraftRecord::Tail::TwinTail},
    {"twin_boom", AircraftRecord::Tail::TwinBoom},
    {"canard", AircraftRecord::Tail::Canard},
    {"tailless", AircraftRecord::Tail::Tailless},
};

// "none" is tied to an engine count of 0 in fromJson, and hasPropeller accepts only glow, gas and
// electric. A new kind has to be considered in both places.
const Names<AircraftRecord::EngineKind> kEngineKinds = {
    {"glow", AircraftRecord::EngineKind::Glow},       {"gas", AircraftRecord::EngineKind::Gas},
    {"electric", AircraftRecord::EngineKind::Electric}, {"turbine", AircraftRecord::EngineKind::Turbine},
    {"edf", AircraftRecord::EngineKind::Edf},         {"rocket", AircraftRecord::EngineKind::Rocket},
    {"none", AircraftRecord::EngineKind::None},
};

// Only tricycle and taildragger may be combined with gear.retracts; fromJson rejects the flag for
// every other layout, including one newly added here.
const Names<AircraftRecord::GearLayout> kGearLayouts = {
    {"tricycle", AircraftRecord::GearLayout::Tricycle},
    {"taildragger", AircraftRecord::GearLayout::Taildragger},
    {"floats", AircraftRecord::GearLayout::Floats},
    {"hull", AircraftRecord::GearLayout::Hull},
    {"skids", AircraftRecord::GearLayout::Skids},
    {"belly", AircraftRecord::GearLayout::Belly},
    {"tail_sitter", AircraftRecord::GearLayout::TailSitter},
};

const Names<AircraftRecord::Marking> kMarkings = {
    {"none", AircraftRecord::Marking::None},         {"raf", AircraftRecord::Marking::Raf},
    {"rcaf", AircraftRecord::Marking::Rcaf},         {"usaaf", AircraftRecord::Marking::Usaaf},
    {"usaf", AircraftRecord::Marking::Usaf},         {"usn", AircraftRecord::Marking::Usn},
    {"uscg", AircraftRecord::Marking::Uscg},         {"luftwaffe", AircraftRecord::Marking::Luftwaffe},
    {"iron_cross", AircraftRecord::Marking::IronCross}, {"hinomaru", AircraftRecord::Marking::Hinomaru},
    {"soviet", AircraftRecord::Marking::Soviet},     {"paf", AircraftRecord::Marking::Paf},
    {"nasa", AircraftRecord::Marking::Nasa},         {"racing", AircraftRecord::Marking::Racing},
    {"airline", AircraftRecord::Marking::Airline},
};

// clang-format on

const json& field(const json& object, std::string_view path, std::string_view name) {
  // The lookup uses name alone; path serves the error message, which is why nested fields pass
  // both, such as "wing.count" and "count". A field set to null counts as present and fails later,
  // in the caller's type check. The returned reference points into the parsed document and is
  // valid only while that document is.
  auto it = object.find(name);
  if (it == object.end()) throw FieldError(std::string("missing field ") + std::string(path));
  return *it;
}

std::string text(const json& object, std::string_view path, std::string_view name) {
  const json& v = field(object, path, name);
  if (!v.is_string()) throw FieldError(std::string("field ") + std::string(path) + " must be a string");
  return v.get<std::string>();
}

float number(const json& object, std::string_view path, std::string_view name, float lo, float hi) {
  const json& v = field(object, path, name);
  // Whole numbers pass too, so 12 and 12.0 are equally good here, unlike in integer().
  if (!v.is_number()) throw FieldError(std::string("field ") + std::string(path) + " must be a number");
  const double d = v.get<double>();
  // NaN compares false with both limits and would slip through the range test alone, hence
  // isfinite. The test runs on the double, before the value is narrowed to float.
  if (!std::isfinite(d) || d < lo || d > hi)
    throw FieldError(std::string("field ") + std::string(path) + " is " + v.dump() + ", outside " + json(lo).dump() +
                     " to " + json(hi).dump());
  return static_cast<float>(d);
}

int integer(const json& object, std::string_view path, std::string_view name, int lo, int hi) {
  const json& v = field(object, path, name);
  // Goes by how the number is written: 2 passes, while 2.0 is stored as floating point and is
  // refused.
  if (!v.is_number_integer()) throw FieldError(std::string("field ") + std::string(path) + " must be a whole number");
  // Held as long long until the range is checked. Narrowing first could turn 4294967297 into 1 on
  // a 32-bit int and let it pass.
  const auto i = v.get<long long>();
  if (i < lo || i > hi)
    throw FieldError(std::string("field ") + std::string(path) + " is " + std::to_string(i) + ", outside " +
                     std::to_string(lo) + " to " + std::to_string(hi));
  return static_cast<int>(i);
}

bool boolean(const json& object, std::string_view path, std::string_view name) {
  const json& v = field(object, path, name);
  // No conversion from 0, 1 or "true"; only the JSON literals are accepted.
  if (!v.is_boolean()) throw FieldError(std::string("field ") + std::string(path) + " must be true or false");
  return v.get<bool>();
}

// E is deduced from the table passed in, so the result type follows the table. Matching is exact
// and case-sensitive: "Low" for wing.position fails, and the message lists low, mid, high,
// shoulder, parasol in table order.
template <class E>
E choice(const json& object, std::string_view path, std::string_view name, const Names<E>& names) {
  const std::string value = text(object, path, name);
  for (const auto& [n, e] : names)
    if (n == value) return e;
  std::string allowed;
  for (const auto& entry : names) allowed += (allowed.empty() ? "" : ", ") + std::string(entry.first);
  throw FieldError(std::string("field ") + std::string(path) + " is \"" + value + "\", not one of " + allowed);
}

const json& object(const json& parent, std::string_view path, std::string_view name) {
  const json& v = field(parent, path, name);
  if (!v.is_object()) throw FieldError(std::string("field ") + std::string(path) + " must be an object");
  return v;
}

// Returns -1 for anything that isn't a hex digit, which colour() tests before combining the
// digits.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

eng::Color32 colour(const json& parent, std::string_view path, std::string_view name) {
  const std::string v = text(parent, path, name);
  auto bad = [&] { return FieldError(std::string("field ") + std::string(path) + " is \"" + v + "\", not #RRGGBB"); };
  // The length check must come before the loop, which reads up to index 6 without a bounds check.
  if (v.size() != 7 || v[0] != '#') throw bad();
  std::uint8_t channels[3];
  // Channel i takes characters 1 + 2i and 2 + 2i. For "#FF8000", i = 1 reads '8' and '0', giving 8
  // * 16 + 0 = 128, and the whole string becomes 255, 128, 0. Alpha is always 255.
  for (int i = 0; i < 3; ++i) {
    const int hi = hexDigit(v[static_cast<std::size_t>(1 + 2 * i)]);
    const int lo = hexDigit(v[static_cast<std::size_t>(2 + 2 * i)]);
    if (hi < 0 || lo < 0) throw bad();
    channels[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return {channels[0], channels[1], channels[2], 255};
}

// Also used for records that failed to parse, so it assumes nothing about their shape: the key is
// added only if the record is an object with a string key. The index counts from 0, so the second
// entry reads as record 1.
std::string recordName(const json& record, std::size_t index) {
  std::string name = "record " + std::to_string(index);
  if (record.is_object()) {
    auto it = record.find("key");
    if (it != record.end() && it->is_string()) name += " (\"" + it->get<std::string>() + "\")";
  }
  return name;
}

}  // namespace

// Fields are read in a fixed order and the first failure ends the read, so a record with several
// mistakes reports one at a time. Rules that span two fields are checked as soon as both have been
// read.
AircraftRecord AircraftRecord::fromJson(const json& r) {
  if (!r.is_object()) throw std::runtime_error("an aircraft record must be an object");
  try {
    AircraftRecord s;
    s.key = text(r, "key", "key");
    // all_of is true for an empty string, so emptiness needs its own test.
    if (s.key.empty() || !std::all_of(s.key.begin(), s.key.end(),
                                      [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }))
      throw FieldError("field key \"" + s.key + "\" must be lower-case letters and digits");
    s.title = text(r, "title", "title");
    if (s.title.empty()) throw FieldError("field title is empty");
    s.family = text(r, "family", "family");
    s.aircraftFamily = text(r, "aircraftFamily", "aircraftFamily");
    s.archetype = choice(r, "archetype", "archetype", kArchetypes);
    const std::string scale = text(r, "scale", "scale");
    if (scale != "model" && scale != "scale")
      throw FieldError("field scale is \"" + scale + "\", not one of model, scale");
    s.scaleModel = scale == "scale";
    s.wingspanM = number(r, "wingspanM", "wingspanM", 0.05f, 50.0f);
    s.lengthM = number(r, "lengthM", "lengthM", 0.05f, 50.0f);
    s.massKg = number(r, "massKg", "massKg", 0.001f, 10000.0f);

    const json& w = object(r, "wing", "wing");
    s.wing.position = choice(w, "wing.position", "position", kWingPositions);
    s.wing.sweepDeg = number(w, "wing.sweepDeg", "sweepDeg", -60.0f, 80.0f);
    s.wing.dihedralDeg = number(w, "wing.dihedralDeg", "dihedralDeg", -30.0f, 45.0f);
    s.wing.rootChordM = number(w, "wing.rootChordM", "rootChordM", 0.005f, 50.0f);
    s.wing.tipChordM = number(w, "wing.tipChordM", "tipChordM", 0.001f, 50.0f);
    s.wing.planform = choice(w, "wing.planform", "planform", kPlanforms);
    s.wing.count = integer(w, "wing.count", "count", 1, 3);

    s.tail = choice(r, "tail", "tail", kTails);

    const json& e = object(r, "engine", "engine");
    s.engine.kind = choice(e, "engine.kind", "kind", kEngineKinds);
    s.engine.count = integer(e, "engine.count", "count", 0, 8);
    s.engine.thrustN = number(e, "engine.thrustN", "thrustN", 0.0f, 1.0e6f);
    s.engine.propDiameterM = number(e, "engine.propDiameterM", "propDiameterM", 0.0f, 10.0f);
    s.engine.propBlades = integer(e, "engine.propBlades", "propBlades", 0, 5);
    // The range 0 to 5 has a hole at 1, which integer() can't express.
    if (s.engine.propBlades == 1) throw FieldError("field engine.propBlades is 1; a propeller has 2 to 5 blades");
    // Throws when exactly one side holds: count 0 with kind "glow" fails, and so does count 2 with
    // kind "none". Count 0 with "none" passes, as does a positive count with any other kind.
    if ((s.engine.count == 0) != (s.engine.kind == EngineKind::None))
      throw FieldError("field engine.count is " + std::to_string(s.engine.count) +
                       "; 0 goes with kind \"none\" and only with it");

    s.topSpeedKmh = number(r, "topSpeedKmh", "topSpeedKmh", 1.0f, 5000.0f);

    const json& g = object(r, "gear", "gear");
    s.gear.layout = choice(g, "gear.layout", "layout", kGearLayouts);
    s.gear.retracts = boolean(g, "gear.retracts", "retracts");
    if (s.gear.retracts && s.gear.layout != GearLayout::Tricycle && s.gear.layout != GearLayout::Taildragger)
      throw FieldError("field gear.retracts is true for a layout without wheels to retract");

    s.flapSteps = integer(r, "flapSteps", "flapSteps", 0, 3);
    s.smoke = boolean(r, "smoke", "smoke");
    s.startAngleDeg = number(r, "startAngleDeg", "startAngleDeg", -10.0f, 90.0f);

    const json& c = object(r, "colors", "colors");
    s.colors.primary = colour(c, "colors.primary", "primary");
    s.colors.secondary = colour(c, "colors.secondary", "secondary");
    s.colors.trim = colour(c, "colors.trim", "trim");
    s.markings = choice(r, "markings", "markings", kMarkings);
    return s;
  } catch (const json::exception& ex) {
    // json::exception derives from std::exception, not from std::runtime_error, so it is rethrown
    // as the type the other failures here already have. FieldError is a runtime_error and passes
    // by this handler untouched.
    throw std::runtime_error(ex.what());
  }
}

// All three conditions are needed, because the loader accepts a propeller diameter of 0: an
// electric engine with count 1 and diameter 0 yields false. Turbine, edf and rocket yield false
// whatever the diameter.
bool AircraftRecord::hasPropeller() const {
  const bool propKind =
      engine.kind == EngineKind::Glow || engine.kind == EngineKind::Gas || engine.kind == EngineKind::Electric;
  return propKind && engine.count > 0 && engine.propDiameterM > 0.0f;
}

std::vector<AircraftRecord> parseAircraftTable(std::string_view jsonText, std::string_view sourceName) {
  const std::string source(sourceName);
  // The last argument turns off parse exceptions; bad text gives a discarded value instead, which
  // the next line reports with the source name.
  json doc = json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
  if (doc.is_discarded()) throw std::runtime_error(source + ": not valid JSON");
  if (!doc.is_object()) throw std::runtime_error(source + ": the top level must be an object");
  auto version = doc.find("version");
  // The order of the tests matters: the iterator may be dereferenced only once it is known not to
  // be end(). The version must be the integer 1; "1" and 1.0 are both refused.
  if (version == doc.end() || !version->is_number_integer() || version->get<long long>() != 1)
    throw std::runtime_error(source + ": format version " + (version == doc.end() ? "missing" : version->dump()) +
                             ", only 1 is read");
  auto list = doc.find("aircraft");
  // The array must exist but may be empty, which gives an empty table.
  if (list == doc.end() || !list->is_array()) throw std::runtime_error(source + ": \"aircraft\" must be an array");

  std::vector<AircraftRecord> table;
  table.reserve(list->size());
  std::set<std::string> keys;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& record = (*list)[i];
    try {
      table.push_back(AircraftRecord::fromJson(record));
    } catch (const std::exception& ex) {
      // Builds messages such as: source: record 3 ("abc1"): missing field wing.count.
      throw std::runtime_error(source + ": " + recordName(record, i) + ": " + ex.what());
    }
    // insert reports false in second when the key is already in the set. The check sits outside
    // the try block, so its message gets the source and record prefix once rather than twice.
    if (!keys.insert(table.back().key).second)
      throw std::runtime_error(source + ": " + recordName(record, i) + ": key repeats an earlier record");
  }
  return table;
}

std::vector<AircraftRecord> loadAircraftTable(const std::filesystem::path& path) {
  auto bytes = eng::files::readAll(path);
  if (!bytes) throw std::runtime_error(path.string() + ": cannot be read");
  return parseAircraftTable(*bytes, path.string());
}

// A linear, case-sensitive search that returns nullptr when no key matches. The pointer refers to
// an element of the caller's vector, so it dangles once that vector is destroyed or reallocates.
// Parsed tables have unique keys; in a table built by hand the first match wins.
const AircraftRecord* findAircraftRecord(const std::vector<AircraftRecord>& table, std::string_view key) {
  for (const AircraftRecord& s : table)
    if (s.key == key) return &s;
  return nullptr;
}

}  // namespace content
