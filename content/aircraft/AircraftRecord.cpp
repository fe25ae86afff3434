/*
 * Turns the JSON text of the aircraft table into checked AircraftRecord values. The file's bytes
 * become a JSON document, its top level is checked, and each array element goes through
 * AircraftRecord::read, which walks the nested objects, translates words into enums through the
 * name tables and tests rules that span several fields. Errors travel as DataError exceptions: the
 * catalogue reader catches them record by record and keeps their text, while the strict table
 * functions throw on the first one. A fault in the top level ends both routes at once.
 */
#include "content/aircraft/AircraftRecord.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/DataRecord.h"
#include "engine/core/Files.h"

namespace content {

namespace {

using json = nlohmann::json;

// Shorthand for the word lists below, which pair the spelling used in the data with its enum
// value. An enum value added in the header needs a row here before data can name it, unless, like
// EnginePlacement::None, it is meant to stay out of reach.
template <class E>
using Names = DataNames<E>;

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

// Some words recur in other tables: "canard" is also an archetype, and "tail_sitter" is both an
// archetype and a gear layout. Each field is looked up in its own table and read does not compare
// them, so choosing one does not imply the other.
const Names<AircraftRecord::Tail> kTails = {
    {"conventional", AircraftRecord::Tail::Conventional},
    {"t_tail", AircraftRecord::Tail::TTail},
    {"v_tail", AircraftRecord::Tail::VTail},
    {"twin_tail", AircraftRecord::Tail::TwinTail},
    {"twin_boom", AircraftRecord::Tail::TwinBoom},
    {"canard", AircraftRecord::Tail::Canard},
    {"tailless", AircraftRecord::Tail::Tailless},
};

// The "none" row is accepted only together with an engine count of 0; read checks the pair once
// both fields are in.
const Names<AircraftRecord::EngineKind> kEngineKinds = {
    {"glow", AircraftRecord::EngineKind::Glow},       {"gas", AircraftRecord::EngineKind::Gas},
    {"electric", AircraftRecord::EngineKind::Electric}, {"turbine", AircraftRecord::EngineKind::Turbine},
    {"edf", AircraftRecord::EngineKind::Edf},         {"rocket", AircraftRecord::EngineKind::Rocket},
    {"none", AircraftRecord::EngineKind::None},
};

// Of these layouts only "tricycle" and "taildragger" may be combined with retracts. That rule is
// spelled out in read, so another layout with folding legs has to be added there as well.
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

const Names<AircraftRecord::FuselageStyle> kFuselageStyles = {
    {"warbird", AircraftRecord::FuselageStyle::Warbird},
    {"sport", AircraftRecord::FuselageStyle::Sport},
    {"cabin", AircraftRecord::FuselageStyle::Cabin},
    {"profile", AircraftRecord::FuselageStyle::Profile},
    {"jet", AircraftRecord::FuselageStyle::Jet},
    {"jet_nose_intake", AircraftRecord::FuselageStyle::JetNoseIntake},
    {"jet_wide", AircraftRecord::FuselageStyle::JetWide},
    {"airliner", AircraftRecord::FuselageStyle::Airliner},
    {"transport", AircraftRecord::FuselageStyle::Transport},
    {"slender", AircraftRecord::FuselageStyle::Slender},
    {"glider", AircraftRecord::FuselageStyle::Glider},
    {"hull", AircraftRecord::FuselageStyle::Hull},
    {"pod", AircraftRecord::FuselageStyle::Pod},
    {"shuttle", AircraftRecord::FuselageStyle::Shuttle},
    {"xwing", AircraftRecord::FuselageStyle::XWing},
    {"ywing", AircraftRecord::FuselageStyle::YWing},
    {"drone", AircraftRecord::FuselageStyle::Drone},
    {"canard_body", AircraftRecord::FuselageStyle::CanardBody},
};

// Without "none": an aircraft without engines is one whose engine count is 0.
const Names<AircraftRecord::EnginePlacement> kEnginePlacements = {
    {"nose_tractor", AircraftRecord::EnginePlacement::NoseTractor},
    {"wing_tractors", AircraftRecord::EnginePlacement::WingTractors},
    {"boom_tractors", AircraftRecord::EnginePlacement::BoomTractors},
    {"tail_pusher", AircraftRecord::EnginePlacement::TailPusher},
    {"pod_pusher", AircraftRecord::EnginePlacement::PodPusher},
    {"jet_tail", AircraftRecord::EnginePlacement::JetTail},
    {"jet_pods", AircraftRecord::EnginePlacement::JetPods},
    {"jet_wing_tips", AircraftRecord::EnginePlacement::JetWingTips},
    {"jet_top_pods", AircraftRecord::EnginePlacement::JetTopPods},
    {"jet_rear_pods", AircraftRecord::EnginePlacement::JetRearPods},
    {"xwing_engines", AircraftRecord::EnginePlacement::XWingEngines},
    {"ywing_engines", AircraftRecord::EnginePlacement::YWingEngines},
    {"rockets", AircraftRecord::EnginePlacement::Rockets},
};

// Unlike the engine placements, this list does have "none": leaving taillessFin out means the
// archetype's habit, which can be a fin, so a bare airframe needs a word of its own.
const Names<AircraftRecord::TaillessFin> kTaillessFins = {
    {"none", AircraftRecord::TaillessFin::None},
    {"winglets", AircraftRecord::TaillessFin::Winglets},
    {"centre", AircraftRecord::TaillessFin::Centre},
    {"rudder", AircraftRecord::TaillessFin::Rudder},
};

// clang-format on

// Every number of a record: data/aircraft-format.md gives the same ranges. A field added to the
// record adds its row here.
constexpr DataRange kRanges[] = {
    {"wingspanM", 0.05, 50},
    {"lengthM", 0.05, 50},
    {"massKg", 0.001, 10000},
    {"wing.sweepDeg", -60, 80},
    {"wing.dihedralDeg", -30, 45},
    {"wing.rootChordM", 0.005, 50},
    {"wing.tipChordM", 0.001, 50},
    {"wing.count", 1, 3},
    {"engine.count", 0, 8},
    {"engine.thrustN", 0, 1.0e6},
    {"engine.propDiameterM", 0, 10},
    {"engine.propBlades", 0, 5},
    {"topSpeedKmh", 1, 5000},
    {"flapSteps", 0, 3},
    {"startAngleDeg", -10, 90},
    {"shape.radiusOfLength", 0.01, 0.2},
    {"shape.fuselageEndShare", 0, 0.9},
    {"shape.upperDeck.from", 0, 1},
    {"shape.upperDeck.to", 0, 1},
    {"shape.upperDeck.top", 0.5, 3},
    {"shape.upperDeck.keys[]", 0, 8},
    {"shape.upperDeck.keys", 0, 3},
    {"shape.strake.span", 0.05, 1},
    {"shape.strake.length", 0, 0.5},
    {"shape.wingThickness.root", 0.005, 0.3},
    {"shape.wingThickness.tip", 0.005, 0.3},
    {"shape.tailplaneSpanShare", 0.05, 1},
    {"shape.vTail.dihedralDeg", -80, 80},
    {"shape.vTail.sweepDeg", 0, 70},
    {"shape.finCantDeg", 0, 45},
    {"shape.taillessFin.heightShare", 0.02, 0.6},
    {"shape.taillessFin.rootShare", 0.02, 0.6},
    {"shape.taillessFin.sweepDeg", 0, 75},
    {"shape.intakes.widthScale", 0.2, 3},
    {"shape.intakes.heightScale", 0.2, 3},
};

// The value 0 to 15 of one hex digit in either case, or -1 for any other character. For example
// 'b' gives 1 + 10 = 11. Since 0 is a valid digit, callers must test for a negative result, not
// for zero.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reads a colour written as #RRGGBB and makes it fully opaque. "#C8102E" becomes 200, 16, 46: C8
// is 12 * 16 + 8, 10 is 1 * 16 + 0 and 2E is 2 * 16 + 14.
eng::Color32 colour(const DataRecord& parent, std::string_view name) {
  const std::string v = parent.text(name);
  std::uint8_t channels[3];
  // The length is tested before any character is looked at, and the loop below runs only while ok
  // holds, so a short or empty text is never indexed past its end.
  bool ok = v.size() == 7 && v[0] == '#';
  for (int i = 0; ok && i < 3; ++i) {
    // Channel i takes its two digits from positions 1 + 2i and 2 + 2i, skipping the '#': 1 and 2,
    // then 3 and 4, then 5 and 6.
    const int hi = hexDigit(v[static_cast<std::size_t>(1 + 2 * i)]);
    const int lo = hexDigit(v[static_cast<std::size_t>(2 + 2 * i)]);
    ok = hi >= 0 && lo >= 0;
    if (ok) channels[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  // The channels are filled only when all six digits were good, so the return below depends on
  // fail throwing. The quoted text is cut to 16 characters to keep the problem line short.
  if (!ok) parent.fail(name, "is \"" + v.substr(0, 16) + "\", not #RRGGBB");
  return {channels[0], channels[1], channels[2], 255};
}

// Keeps "not given" apart from every real number, so that the archetype's own value can apply. A
// plain 0 could not serve as the marker: fuselageEndShare, for one, may legally be 0.
std::optional<float> optionalNumber(const DataRecord& r, std::string_view name) {
  if (!r.has(name)) return std::nullopt;
  return r.number(name);
}

// Reads the raised top. The two ends and the height are required once the object is present; only
// the extra outline keys may be left out, which leaves the list empty.
AircraftRecord::Shape::UpperDeck readUpperDeck(const DataRecord& r) {
  r.onlyFields({"from", "to", "top", "keys"});
  AircraftRecord::Shape::UpperDeck d;
  d.from = r.number("from");
  d.to = r.number("to");
  d.top = r.number("top");
  if (r.has("keys")) {
    const std::vector<std::vector<float>> keys = r.numberLists("keys", 4, 4);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // The first number of a key is its place along the fuselage, 0 at the nose and 1 at the
      // tail, while the other three are measured in fuselage radii and may well exceed 1. The
      // place therefore gets its own upper limit here. The entry number in the message counts from
      // 0.
      if (keys[i][0] > 1.0f) r.fail("keys", "entry " + std::to_string(i) + " stands past the tail (t above 1)");
      d.keys.push_back({keys[i][0], keys[i][1], keys[i][2], keys[i][3]});
    }
  }
  return d;
}

// Starts from the defaults of the Shape struct and overwrites only what the data gives, so an
// empty object yields the same shape as no object at all.
AircraftRecord::Shape readShape(const DataRecord& r) {
  // This list names each field read below. A new field has to be added here as well as to its
  // read, and the nested objects keep lists of their own in the same way.
  r.onlyFields({"fuselageStyle", "enginePlacement", "radialCowling", "radiusOfLength", "fuselageEndShare",
                "upperDeck", "strake", "wingThickness", "crossedWings", "tailplaneSpanShare", "vTail", "finCantDeg",
                "taillessFin", "intakes"});
  AircraftRecord::Shape s;
  if (r.has("fuselageStyle")) s.fuselageStyle = r.choice("fuselageStyle", kFuselageStyles);
  if (r.has("enginePlacement")) s.enginePlacement = r.choice("enginePlacement", kEnginePlacements);
  s.radialCowling = r.truth("radialCowling", false);
  s.radiusOfLength = optionalNumber(r, "radiusOfLength");
  s.fuselageEndShare = optionalNumber(r, "fuselageEndShare");
  if (r.has("upperDeck")) s.upperDeck = readUpperDeck(r.object("upperDeck"));
  // Strake and wing thickness are all or nothing: once the object is there, both of its numbers
  // are required, since neither read passes a fallback.
  if (r.has("strake")) {
    const DataRecord k = r.object("strake");
    k.onlyFields({"span", "length"});
    s.strake = AircraftRecord::Shape::Strake{.span = k.number("span"), .length = k.number("length")};
  }
  if (r.has("wingThickness")) {
    const DataRecord t = r.object("wingThickness");
    t.onlyFields({"root", "tip"});
    s.wingThickness = AircraftRecord::Shape::WingThickness{.root = t.number("root"), .tip = t.number("tip")};
  }
  s.crossedWings = r.truth("crossedWings", false);
  s.tailplaneSpanShare = optionalNumber(r, "tailplaneSpanShare");
  if (r.has("vTail")) {
    const DataRecord v = r.object("vTail");
    v.onlyFields({"dihedralDeg", "sweepDeg", "ventralFin"});
    // The member's present value is passed as the fallback, so the defaults live in the header
    // alone. A vTail that gives only ventralFin keeps a dihedral of 40 and a sweep of 10 degrees.
    s.vTail.dihedralDeg = v.number("dihedralDeg", s.vTail.dihedralDeg);
    s.vTail.sweepDeg = v.number("sweepDeg", s.vTail.sweepDeg);
    s.vTail.ventralFin = v.truth("ventralFin", s.vTail.ventralFin);
  }
  s.finCantDeg = r.number("finCantDeg", s.finCantDeg);
  if (r.has("taillessFin")) {
    const DataRecord f = r.object("taillessFin");
    f.onlyFields({"kind", "heightShare", "rootShare", "sweepDeg"});
    AircraftRecord::Shape::Fin fin;
    // The kind is the one required field here, because the object exists to replace the
    // archetype's choice. The sizes fall back to the Fin defaults: height 0.2, root 0.33, sweep
    // 55.
    fin.kind = f.choice("kind", kTaillessFins);
    fin.heightShare = f.number("heightShare", fin.heightShare);
    fin.rootShare = f.number("rootShare", fin.rootShare);
    fin.sweepDeg = f.number("sweepDeg", fin.sweepDeg);
    s.taillessFin = fin;
  }
  if (r.has("intakes")) {
    const DataRecord i = r.object("intakes");
    i.onlyFields({"fitted", "widthScale", "heightScale"});
    s.intakes.fitted = i.truth("fitted", s.intakes.fitted);
    s.intakes.widthScale = i.number("widthScale", s.intakes.widthScale);
    s.intakes.heightScale = i.number("heightScale", s.intakes.heightScale);
  }
  return s;
}

// "record 12 (\"votec351\")": the index, and the key when the record has a readable one.
std::string recordName(const json& record, std::size_t index) {
  // The index counts from 0, as the array does. The name is built before the record is checked, so
  // nothing here may assume a sound record.
  std::string name = "record " + std::to_string(index);
  // find is used only on an object, and the key is quoted only if it is a string of at most 64
  // characters. An element that is, say, a bare number is still reported by its index.
  if (record.is_object()) {
    auto it = record.find("key");
    if (it != record.end() && it->is_string() && it->get_ref<const std::string&>().size() <= 64)
      name += " (\"" + it->get<std::string>() + "\")";
  }
  return name;
}

}  // namespace

// Reads the fields in a fixed order and stops at the first fault, so a record with several faults
// reports one at a time. Checks that compare two fields come after both have been read.
AircraftRecord AircraftRecord::read(const DataRecord& r) {
  AircraftRecord s;
  s.key = r.text("key");
  // The empty test is needed on its own, because all_of is true for an empty text. The plain
  // character comparisons keep the result independent of the locale and turn down upper case,
  // spaces and underscores.
  if (s.key.empty() || s.key.size() > 64 || !std::all_of(s.key.begin(), s.key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
      }))
    r.fail("key", "is \"" + s.key.substr(0, 64) + "\", not 1 to 64 lower-case letters and digits");
  s.title = r.text("title");
  if (s.title.empty()) r.fail("title", "is empty");
  s.family = r.text("family");
  s.aircraftFamily = r.text("aircraftFamily");
  s.archetype = r.choice("archetype", kArchetypes);
  const std::string scale = r.text("scale");
  // With two words and a bool as the result, no name table is used. Anything but these exact
  // spellings is refused rather than taken as "model".
  if (scale != "model" && scale != "scale") r.fail("scale", "is \"" + scale.substr(0, 16) + "\", not one of model, scale");
  s.scaleModel = scale == "scale";
  s.wingspanM = r.number("wingspanM");
  s.lengthM = r.number("lengthM");
  s.massKg = r.number("massKg");

  const DataRecord w = r.object("wing");
  s.wing.position = w.choice("position", kWingPositions);
  s.wing.sweepDeg = w.number("sweepDeg");
  s.wing.dihedralDeg = w.number("dihedralDeg");
  s.wing.rootChordM = w.number("rootChordM");
  s.wing.tipChordM = w.number("tipChordM");
  s.wing.planform = w.choice("planform", kPlanforms);
  // The row for this count in kRanges is 1 to 3, which fits an int with ease; the same goes for
  // the other integers narrowed in this function.
  s.wing.count = static_cast<int>(w.integer("count"));

  s.tail = r.choice("tail", kTails);

  const DataRecord e = r.object("engine");
  s.engine.kind = e.choice("kind", kEngineKinds);
  s.engine.count = static_cast<int>(e.integer("count"));
  s.engine.thrustN = e.number("thrustN");
  s.engine.propDiameterM = e.number("propDiameterM");
  s.engine.propBlades = static_cast<int>(e.integer("propBlades"));
  // The range row spans 0 to 5 because 0 stands for no propeller. That span lets 1 through, so it
  // is turned down here.
  if (s.engine.propBlades == 1) e.fail("propBlades", "is 1; a propeller has 2 to 5 blades");
  // Comparing the two answers catches both mismatches: a count of 0 with kind "glow" and a count
  // of 2 with kind "none" fail, while 0 with "none" and 2 with "glow" pass.
  if ((s.engine.count == 0) != (s.engine.kind == EngineKind::None))
    e.fail("count", "is " + std::to_string(s.engine.count) + "; 0 goes with kind \"none\" and only with it");

  s.topSpeedKmh = r.number("topSpeedKmh");

  const DataRecord g = r.object("gear");
  s.gear.layout = g.choice("layout", kGearLayouts);
  s.gear.retracts = g.truth("retracts");
  if (s.gear.retracts && s.gear.layout != GearLayout::Tricycle && s.gear.layout != GearLayout::Taildragger)
    g.fail("retracts", "is true for a layout without wheels to retract");

  s.flapSteps = static_cast<int>(r.integer("flapSteps"));
  s.smoke = r.truth("smoke");
  s.startAngleDeg = r.number("startAngleDeg");

  const DataRecord c = r.object("colors");
  s.colors.primary = colour(c, "primary");
  s.colors.secondary = colour(c, "secondary");
  s.colors.trim = colour(c, "trim");
  s.markings = r.choice("markings", kMarkings);
  // A record without a shape keeps the default Shape, in which the optional parts are unset and
  // crossedWings is false, so the next check passes for it.
  if (r.has("shape")) s.shape = readShape(r.object("shape"));
  // This stands here and not in readShape because it needs the wing count, which the shape object
  // does not hold.
  if (s.shape.crossedWings && s.wing.count != 2) r.fail("shape.crossedWings", "is true for a wing count other than 2");
  return s;
}

bool AircraftRecord::hasPropeller() const {
  // The kind alone is not enough: an electric engine with a propeller diameter of 0 gives false,
  // and so does an edf or turbine whatever its diameter says.
  const bool propKind =
      engine.kind == EngineKind::Glow || engine.kind == EngineKind::Gas || engine.kind == EngineKind::Electric;
  return propKind && engine.count > 0 && engine.propDiameterM > 0.0f;
}

// Works at two levels. Faults of the document as a whole leave as exceptions, while faults inside
// one record are caught in the loop and become a line in problems. An empty "aircraft" array is
// valid and gives an empty catalogue.
AircraftCatalogue readAircraftCatalogue(std::string_view jsonText, std::string_view sourceName) {
  const std::string source(sourceName);
  const json doc = parseDataFile(jsonText, source);
  if (!doc.is_object()) throw DataError(source, "", "", "the top level must be an object");
  auto version = doc.find("version");
  // The order matters: the end test comes first, since an end iterator may not be read, and get
  // runs only on an integer. The text "1" and the number 1.0 are both refused.
  if (version == doc.end() || !version->is_number_integer() || version->get<long long>() != 1)
    throw DataError(source, "", "",
                    "format version " + (version == doc.end() ? std::string("missing") : version->dump().substr(0, 20)) +
                        ", only 1 is read");
  auto list = doc.find("aircraft");
  if (list == doc.end() || !list->is_array()) throw DataError(source, "", "", "\"aircraft\" must be an array");

  AircraftCatalogue catalogue;
  catalogue.records.reserve(list->size());
  // Holds the keys of accepted records only. If a faulty record is followed by a sound one with
  // the same key, the sound one is kept.
  std::set<std::string> keys;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& record = (*list)[i];
    const std::string name = recordName(record, i);
    // The try sits inside the loop so that one bad record costs only itself. Exceptions other than
    // DataError still leave the function.
    try {
      AircraftRecord read = AircraftRecord::read(DataRecord(record, source, name, kRanges));
      // Thrown only to be caught a few lines below, which gives a repeated key the same form of
      // problem line as any other fault. The first record with the key stays.
      if (!keys.insert(read.key).second) throw DataError(source, name, "key", "repeats an earlier record");
      catalogue.records.push_back(std::move(read));
    } catch (const DataError& e) {
      catalogue.problems.push_back(e.what());
    }
  }
  return catalogue;
}

// The strict form: it reads the whole table first and then throws if anything was skipped, so a
// caller never gets a partial list. Problems are in file order, so the front one is the earliest.
std::vector<AircraftRecord> parseAircraftTable(std::string_view jsonText, std::string_view sourceName) {
  AircraftCatalogue catalogue = readAircraftCatalogue(jsonText, sourceName);
  if (!catalogue.problems.empty()) throw std::runtime_error(catalogue.problems.front());
  // The move is written out because records is a member of a local, which a return statement would
  // otherwise copy.
  return std::move(catalogue.records);
}

// The path doubles as the source name, so messages about any record point at the file on disk.
std::vector<AircraftRecord> loadAircraftTable(const std::filesystem::path& path) {
  auto bytes = eng::files::readAll(path);
  if (!bytes) throw DataError(path.string(), "", "", "cannot be read");
  return parseAircraftTable(*bytes, path.string());
}

// Walks the table from the front, so the cost grows with its length. The pointer refers into the
// caller's vector: it is valid only while that vector lives and is not reallocated, and the caller
// must check it for nullptr.
const AircraftRecord* findAircraftRecord(const std::vector<AircraftRecord>& table, std::string_view key) {
  for (const AircraftRecord& s : table)
    if (s.key == key) return &s;
  return nullptr;
}

}  // namespace content
