/*
 * Checks the reader of the aircraft table against the shipped aircraft.json and against small
 * tables built in memory. For the latter, goodRecord gives a valid record, a test spoils it,
 * tableOf wraps it into a table's text, and errorOf turns the resulting exception into a string to
 * search. Two ways of reading are covered: the strict one, which throws at the first problem, and
 * the catalogue, which keeps the good records and lists the problems of the others. No engine is
 * started.
 */
#include "content/aircraft/AircraftRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"

namespace {

using content::AircraftRecord;
using json = nlohmann::json;

// The shipped table itself, so an edit to the data can fail the tests below that pin its record
// count and the values of single aircraft.
const std::filesystem::path kTable = std::filesystem::path(BALSA_SOURCE_DATA_DIR) / "aircraft.json";

// The message of what `f` throws, or "" when it does not throw.
std::string errorOf(const std::function<void()>& f) {
  // Only runtime_error and types derived from it are caught. The JSON library's own exceptions are
  // not among them, so one that the reader let through would fail the test rather than come back
  // as a message.
  try {
    f();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

// Returns a fresh value on each call, so a test may change it freely. It has to stay valid, and
// some cases lean on its values: the single engine makes the kind "none" contradictory, and the
// single wing makes crossed wings impossible.
json goodRecord() {
  return json::parse(R"({
    "key": "testplane", "title": "Test Plane", "family": "packtrainer", "aircraftFamily": "TRAINER",
    "archetype": "prop_high_wing", "scale": "model", "wingspanM": 1.6, "lengthM": 1.3, "massKg": 2.05,
    "wing": {"position": "high", "sweepDeg": 0, "dihedralDeg": 3, "rootChordM": 0.267, "tipChordM": 0.267,
             "planform": "rectangular", "count": 1},
    "tail": "conventional",
    "engine": {"kind": "electric", "count": 1, "thrustN": 14.1, "propDiameterM": 0.3, "propBlades": 2},
    "topSpeedKmh": 80, "gear": {"layout": "tricycle", "retracts": false}, "flapSteps": 1, "smoke": false,
    "startAngleDeg": 0, "colors": {"primary": "#FFFFFF", "secondary": "#E4002B", "trim": "#1F3C88"},
    "markings": "none"})");
}

// The record goes in as a list of one, which is why the messages expected from such a table speak
// of record 0.
std::string tableOf(const json& record) { return json{{"version", 1}, {"aircraft", json::array({record})}}.dump(); }

TEST(AircraftRecordTest, LoadsTheWholeTableInKeyOrder) {
  const auto table = content::loadAircraftTable(kTable);
  // Pins the number of shipped aircraft; adding or removing one means changing this figure.
  ASSERT_EQ(table.size(), 144u);
  // Strict comparison alone would let two equal neighbours through; repeated keys are covered by
  // the tests of bad input.
  EXPECT_TRUE(std::is_sorted(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.key < b.key; }));
  for (const auto& s : table) {
    EXPECT_GT(s.wingspanM, 0.0f) << s.key;
    // Compares two conditions, so it fails for engines of kind None as well as for a real kind
    // with a count of zero.
    EXPECT_EQ(s.engine.count > 0, s.engine.kind != AircraftRecord::EngineKind::None) << s.key;
    // A propeller exactly where the record gives one a diameter and a kind that turns it.
    const bool turns = s.engine.kind == AircraftRecord::EngineKind::Glow ||
                       s.engine.kind == AircraftRecord::EngineKind::Gas ||
                       s.engine.kind == AircraftRecord::EngineKind::Electric;
    EXPECT_EQ(s.hasPropeller(), turns && s.engine.propDiameterM > 0.0f) << s.key;
  }
}

TEST(AircraftRecordTest, ReadsEveryFieldOfARecord) {
  const auto table = content::loadAircraftTable(kTable);
  const AircraftRecord* s = content::findAircraftRecord(table, "spitfire");
  // Asserted because every check after it reads through the pointer, and the lookup gives null for
  // an unknown key, as the "nosuchplane" check shows.
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->title, "Supermarine Spitfire");
  EXPECT_EQ(s->archetype, AircraftRecord::Archetype::PropLowWing);
  EXPECT_TRUE(s->scaleModel);
  EXPECT_FLOAT_EQ(s->wingspanM, 1.5f);
  EXPECT_FLOAT_EQ(s->lengthM, 1.22f);
  EXPECT_EQ(s->wing.planform, AircraftRecord::Planform::Elliptical);
  EXPECT_EQ(s->wing.position, AircraftRecord::WingPosition::Low);
  EXPECT_FLOAT_EQ(s->wing.tipChordM, 0.095f);
  EXPECT_EQ(s->engine.propBlades, 4);
  EXPECT_EQ(s->gear.layout, AircraftRecord::GearLayout::Taildragger);
  EXPECT_TRUE(s->gear.retracts);
  EXPECT_EQ(s->markings, AircraftRecord::Marking::Raf);
  // The record writes colours as six hex digits without alpha; the reader is expected to fill in
  // 255, fully opaque.
  EXPECT_EQ(s->colors.primary, (eng::Color32{0x4A, 0x5A, 0x3A, 255}));
  EXPECT_EQ(content::findAircraftRecord(table, "nosuchplane"), nullptr);

  const AircraftRecord* concorde = content::findAircraftRecord(table, "concorde");
  ASSERT_NE(concorde, nullptr);
  // The two escapes are the UTF-8 bytes of the accented e, so the title must come through the
  // reader unchanged. A hex escape runs on through any hex digits; here the letter r ends it.
  EXPECT_EQ(concorde->title, "A\xC3\xA9rospatiale Concorde");
}

// The types that look unlike their archetype say how in their record; the others keep its habit.
TEST(AircraftRecordTest, ReadsTheShapeOfTheTypesThatLookUnlikeTheirArchetype) {
  using Shape = AircraftRecord::Shape;
  const auto table = content::loadAircraftTable(kTable);
  // Uses EXPECT because ASSERT returns without a value and cannot stand in a lambda that returns
  // one. After a failed lookup the default shape is returned, so the checks that follow still have
  // something to read.
  auto shapeOf = [&](const char* key) {
    const AircraftRecord* s = content::findAircraftRecord(table, key);
    EXPECT_NE(s, nullptr) << key;
    return s ? s->shape : Shape{};
  };
  const Shape plain = shapeOf("ailerontrainner");
  // Unset optionals leave the look to the archetype, while the plain fields below have defaults: a
  // V-tail of 40 degrees and fitted intakes.
  EXPECT_FALSE(plain.fuselageStyle || plain.enginePlacement || plain.upperDeck || plain.strake || plain.taillessFin);
  EXPECT_FALSE(plain.radialCowling || plain.crossedWings);
  EXPECT_FLOAT_EQ(plain.vTail.dihedralDeg, 40.0f);
  EXPECT_TRUE(plain.intakes.fitted);

  const Shape xwing = shapeOf("xwing");
  EXPECT_TRUE(xwing.crossedWings);
  EXPECT_EQ(xwing.fuselageStyle, AircraftRecord::FuselageStyle::XWing);
  EXPECT_EQ(xwing.enginePlacement, AircraftRecord::EnginePlacement::XWingEngines);
  EXPECT_TRUE(shapeOf("yak54").radialCowling);
  const Shape jumbo = shapeOf("boeing7478i");
  // Asserted first, since reading through an empty optional is undefined.
  ASSERT_TRUE(jumbo.upperDeck);
  EXPECT_EQ(jumbo.upperDeck->keys.size(), 3u);
  EXPECT_FLOAT_EQ(jumbo.upperDeck->top, 1.42f);
  const Shape stealth = shapeOf("f117");
  // The same two fields as in the plain shape, now overridden by the record: 50 instead of 40
  // degrees, and no intakes.
  EXPECT_FLOAT_EQ(stealth.vTail.dihedralDeg, 50.0f);
  EXPECT_FALSE(stealth.intakes.fitted);
  const Shape shuttle = shapeOf("spaceshuttle");
  // All three optionals are asserted together, though only the fin is looked into further.
  ASSERT_TRUE(shuttle.taillessFin && shuttle.strake && shuttle.wingThickness);
  EXPECT_EQ(shuttle.taillessFin->kind, AircraftRecord::TaillessFin::Rudder);
  EXPECT_FLOAT_EQ(shuttle.taillessFin->heightShare, 0.27f);
  const Shape delta = shapeOf("minidelta");
  ASSERT_TRUE(delta.taillessFin);
  EXPECT_EQ(delta.taillessFin->kind, AircraftRecord::TaillessFin::Centre);
  EXPECT_FLOAT_EQ(delta.taillessFin->sweepDeg, 55.0f);  // what the record leaves out keeps its default
}

TEST(AircraftRecordTest, RejectsBadRecordsNamingRecordAndField) {
  // Each case changes a good record in place through spoil, and fragment is the piece of the
  // message that must name the offending field.
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    const char* fragment;
  };
  // Some fragments hold the whole wording and others just the field's path, so rewording a message
  // breaks only the former.
  const Case cases[] = {
      {"missing field", [](json& r) { r.erase("lengthM"); }, "field lengthM is missing"},
      {"missing nested field", [](json& r) { r["wing"].erase("planform"); }, "field wing.planform is missing"},
      {"text for a number", [](json& r) { r["massKg"] = "heavy"; }, "massKg must be a number"},
      {"unknown archetype", [](json& r) { r["archetype"] = "zeppelin"; }, "archetype is \"zeppelin\""},
      {"unknown marking", [](json& r) { r["markings"] = "pirate"; }, "markings"},
      {"negative span", [](json& r) { r["wingspanM"] = -1.0; }, "wingspanM"},
      {"four wings", [](json& r) { r["wing"]["count"] = 4; }, "wing.count"},
      {"fractional flaps", [](json& r) { r["flapSteps"] = 1.5; }, "flapSteps must be a whole number"},
      {"bad colour", [](json& r) { r["colors"]["trim"] = "#12345G"; }, "colors.trim"},
      {"short colour", [](json& r) { r["colors"]["primary"] = "#FFF"; }, "colors.primary"},
      {"one blade", [](json& r) { r["engine"]["propBlades"] = 1; }, "engine.propBlades"},
      {"engineless kind with engines", [](json& r) { r["engine"]["kind"] = "none"; }, "engine.count"},
      {"retracting floats",
       [](json& r) {
         // Replaces the whole gear object, so the layout and the retracting flag conflict with
         // each other while each is valid alone.
         r["gear"] = {{"layout", "floats"}, {"retracts", true}};
       },
       "gear.retracts"},
      {"key with capitals", [](json& r) { r["key"] = "TestPlane"; }, "field key"},
      {"scale neither", [](json& r) { r["scale"] = "toy"; }, "field scale"},
      {"misspelt shape field", [](json& r) { r["shape"] = {{"radialCowl", true}}; },
       "field shape has a field \"radialCowl\""},
      {"unknown fuselage style", [](json& r) { r["shape"] = {{"fuselageStyle", "blimp"}}; },
       "field shape.fuselageStyle is \"blimp\""},
      {"no engines as a placement", [](json& r) { r["shape"] = {{"enginePlacement", "none"}}; },
       "field shape.enginePlacement"},
      {"fuselage radius out of range", [](json& r) { r["shape"] = {{"radiusOfLength", 0.5}}; },
       "field shape.radiusOfLength is 0.5, outside 0.01 to 0.2"},
      {"deck point past the tail",
       [](json& r) {
         // The deck runs from 0 to 1, and its only point starts with 1.5, beyond that end.
         r["shape"] = json::parse(R"({"upperDeck": {"from": 0, "to": 1, "top": 1.2, "keys": [[1.5, 1, 1, 1]]}})");
       },
       "field shape.upperDeck.keys"},
      {"crossed single wing", [](json& r) { r["shape"] = {{"crossedWings", true}}; }, "field shape.crossedWings"},
      {"fin of no kind", [](json& r) { r["shape"] = json::parse(R"({"taillessFin": {"kind": "fence"}})"); },
       "field shape.taillessFin.kind"},
  };
  for (const Case& c : cases) {
    // A new record for each case, so no damage carries over from the one before.
    json r = goodRecord();
    c.spoil(r);
    const std::string error = errorOf([&] { content::parseAircraftTable(tableOf(r), "t.json"); });
    // The prefix comes from the source name passed to the parser and the zero-based position of
    // the record. The whole message is printed on failure, which also shows the empty string when
    // nothing was thrown.
    EXPECT_NE(error.find("t.json: record 0"), std::string::npos) << c.what << ": " << error;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.what << ": " << error;
  }
  // The unspoiled record must parse without error, which shows that the failures above come from
  // the spoiling.
  EXPECT_EQ(errorOf([&] { content::parseAircraftTable(tableOf(goodRecord()), "t.json"); }), "");
}

// One bad record used to drop the whole catalogue, and the game ran on with no aircraft.
TEST(AircraftRecordTest, TheCatalogueLeavesOutOnlyTheBadRecords) {
  // Gives each record its own key, so that only the deliberate second "alpha" counts as a repeat.
  auto named = [](const char* key) {
    json r = goodRecord();
    r["key"] = key;
    return r;
  };
  json heavy = named("beta");
  heavy["massKg"] = "heavy";
  json far = named("delta");
  far["wing"]["count"] = 9;
  // Six entries, of which positions 0 and 2 are good. Position 1 has text for its mass, 3 repeats
  // the key of 0, 4 has nine wings, and 5 is not an object at all.
  const json table = {{"version", 1},
                      {"aircraft", json::array({named("alpha"), heavy, named("gamma"), named("alpha"), far, 7})}};
  const content::AircraftCatalogue catalogue = content::readAircraftCatalogue(table.dump(), "aircraft.json");
  // Asserted before the two records are read by index.
  ASSERT_EQ(catalogue.records.size(), 2u);
  EXPECT_EQ(catalogue.records[0].key, "alpha");
  EXPECT_EQ(catalogue.records[1].key, "gamma");
  // Compares the full texts in order. Numbers refer to positions in the input, not among the kept
  // records, so "delta" is record 4 although only two were kept. The last entry has no key to
  // quote, so its message gives the number alone.
  EXPECT_EQ(catalogue.problems, (std::vector<std::string>{
                                    "aircraft.json: record 1 (\"beta\"): field massKg must be a number",
                                    "aircraft.json: record 3 (\"alpha\"): field key repeats an earlier record",
                                    "aircraft.json: record 4 (\"delta\"): field wing.count is 9, outside 1 to 3",
                                    "aircraft.json: record 5: must be an object",
                                }));
  // The strict reader of tools and tests stops at the first of them.
  EXPECT_EQ(errorOf([&] { content::parseAircraftTable(table.dump(), "aircraft.json"); }), catalogue.problems.front());
}

TEST(AircraftRecordTest, RejectsBadFiles) {
  // Both records are valid in themselves; the second is refused only because its key was seen
  // before, hence record 1 in the message.
  const json twice = {{"version", 1}, {"aircraft", json::array({goodRecord(), goodRecord()})}};
  // Carries the whole text instead of a change to a record, since most of these faults lie outside
  // any record.
  struct Case {
    const char* what;
    std::string text;
    const char* fragment;
  };
  const Case cases[] = {
      {"not JSON", "{\"version\": 1,", "not valid JSON"},
      {"an array", "[]", "top level"},
      {"another version", R"({"version": 2, "aircraft": []})", "format version 2"},
      {"no version", R"({"aircraft": []})", "format version missing"},
      {"no list", R"({"version": 1, "aircraft": {}})", "\"aircraft\" must be an array"},
      {"record not an object", R"({"version": 1, "aircraft": [3]})", "record 0"},
      {"repeated key", twice.dump(), "record 1 (\"testplane\"): field key repeats"},
  };
  for (const Case& c : cases) {
    const std::string error = errorOf([&] { content::parseAircraftTable(c.text, "t.json"); });
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.what << ": " << error;
  }

  // A folder of its own keeps the test off the source tree and makes sure that absent.json does
  // not exist.
  balsa::test::TempDir dir;
  const std::string missing = errorOf([&] { content::loadAircraftTable(dir / "absent.json"); });
  EXPECT_NE(missing.find("absent.json: cannot be read"), std::string::npos) << missing;
  // Shows that the same path that failed for the absent file works for a present one, so the error
  // above is about the file and not about the folder.
  balsa::test::writeFile(dir / "one.json", tableOf(goodRecord()));
  // Reading front() of the returned temporary is fine here, because the vector lives until the
  // comparison is done.
  EXPECT_EQ(content::loadAircraftTable(dir / "one.json").front().key, "testplane");
}

}  // namespace
