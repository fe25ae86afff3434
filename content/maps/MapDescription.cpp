/*
 * Turns the JSON text of a map table into a MapDescription, or into nullopt with a reason.
 * fromJson parses the text and wraps the document in a DataRecord together with its source, a name
 * for messages and the table of ranges. read then walks that record section by section, and a
 * DataError thrown on the way ends the whole reading, so a half-filled description never reaches
 * the caller.
 */
#include "content/maps/MapDescription.h"

#include "content/DataRecord.h"

namespace content {
namespace {

using json = nlohmann::json;

// Every number of a map table, and how long its lists may be: data/maps-format.md gives the same
// ranges. They keep a table from asking for more work than a map is (terrain samples, noise octaves,
// trees and grass) and every position on a map of at most 20000 units a side.
constexpr float kFar = 50000;  // world units, any position
// Keys are the dotted paths of the names used in read, so a renamed field has to change in both
// places. A key ending in [] bounds the length of a list, as with 1 to 100 overview points, while
// the same key without it bounds the numbers inside. One entry serves all components of a colour
// or position, and list entries share a key without an index.
constexpr DataRange kRanges[] = {
    {"seed", 0, 4294967295.0},
    {"terrain.size", 100, 20000},
    {"terrain.resolution", 2, 1025},
    {"terrain.amplitude", 0, 2000},
    {"terrain.noiseScale", 1, 100000},
    {"terrain.octaves", 1, 12},
    {"terrain.flatRadius", 0, 20000},
    {"terrain.blend", 1, 20000},
    {"terrain.rim", -5000, 5000},
    {"terrain.terraces", 0, 50},
    {"terrain.sea", -1000, 0},
    {"colours.field", 0, 1},
    {"colours.low", 0, 1},
    {"colours.high", 0, 1},
    {"colours.peak", 0, 1},
    {"colours.sea", 0, 1},
    {"sky.top", 0, 1},
    {"sky.horizon", 0, 1},
    {"sky.ground", 0, 1},
    {"ambient", 0, 1},
    {"fog", 0, 0.1},
    {"fogColour", 0, 1},
    {"sun.pitch", -90, 90},
    {"sun.yaw", -360, 360},
    {"sun.colour", 0, 1},
    {"sun.intensity", 0, 10},
    {"runway.length", 1, 10000},
    {"runway.width", 1, 1000},
    {"runway.heading", -360, 360},
    {"runway.colour", 0, 1},
    {"buildings[]", 0, 200},
    {"buildings.x", -kFar, kFar},
    {"buildings.z", -kFar, kFar},
    {"buildings.w", 0.1, 2000},
    {"buildings.h", 0.1, 2000},
    {"buildings.d", 0.1, 2000},
    {"buildings.colour", 0, 1},
    {"pilot", -kFar, kFar},
    {"windsock", -kFar, kFar},
    {"flags[]", 0, 100},
    {"flags", -kFar, kFar},
    {"overview[]", 1, 100},
    {"overview", -kFar, kFar},
    {"trees.count", 0, 10000},
    {"trees.inner", 0, kFar},
    {"trees.outer", 0, kFar},
    {"trees.trunk", 0, 1},
    {"trees.crown", 0, 1},
    {"grass.patches[]", 0, 100},
    {"grass.patches", -kFar, kFar},
    {"grass.amount", 0, 10000},
    {"music[]", 0, 100},
};

using Form = MapTerrainShape::Form;
const DataNames<Form> kForms = {
    {"rolling", Form::Rolling}, {"valley", Form::Valley}, {"mesa", Form::Mesa},
    {"coast", Form::Coast},     {"flat", Form::Flat},
};

// Three or four numbers, the fourth being alpha: [0.2, 0.4, 0.6] becomes an opaque colour with
// alpha 1. The length limits given to numbers are what make the fixed indices valid.
eng::Color colour(const DataRecord& r, std::string_view name) {
  const std::vector<float> c = r.numbers(name, 3, 4);
  return {c[0], c[1], c[2], c.size() > 3 ? c[3] : 1.0f};
}

eng::Vector2 ground(const DataRecord& r, std::string_view name) {
  const std::vector<float> v = r.numbers(name, 2, 2);
  return {v[0], v[1]};
}

void readTerrain(const DataRecord& t, MapTerrainShape& s) {
  s.size = t.number("size");
  s.resolution = static_cast<int>(t.integer("resolution"));
  s.shape = t.choice("shape", kForms);
  s.amplitude = t.number("amplitude");
  s.noiseScale = t.number("noiseScale");
  s.octaves = static_cast<int>(t.integer("octaves"));
  s.flatRadius = t.number("flatRadius");
  s.blend = t.number("blend");
  // Rim, terraces and sea may be left out and then count as 0; the other terrain fields are read
  // without a fallback.
  s.rim = t.number("rim", 0.0f);
  s.terraces = static_cast<int>(t.integer("terraces", 0));
  s.sea = t.number("sea", 0.0f);
}

MapDescription read(const DataRecord& j) {
  MapDescription m;
  m.scene = j.text("scene");
  // The scene has to be read before this line, because it is the title's fallback.
  m.title = j.text("title", m.scene);
  m.country = j.text("country", "");
  m.details = j.text("details", "");
  m.aircraft = j.text("aircraft");
  m.mission = j.text("mission");
  // The upper limit of the seed in kRanges is the largest 32-bit unsigned value, so the cast keeps
  // the number unchanged.
  m.seed = static_cast<unsigned>(j.integer("seed", 1));
  readTerrain(j.object("terrain"), m.terrain);
  const DataRecord c = j.object("colours");
  // Filled by position, not by name: the order here must follow the member order of the colours
  // structure. The same holds for the buildings, trees and grass patches below.
  m.colours = {colour(c, "field"), colour(c, "low"), colour(c, "high"), colour(c, "peak"), colour(c, "sea")};
  const DataRecord sky = j.object("sky");
  m.skyTop = colour(sky, "top");
  m.skyHorizon = colour(sky, "horizon");
  m.skyGround = colour(sky, "ground");
  m.ambient = colour(j, "ambient");
  m.fog = j.number("fog", 0.0f);
  m.fogColour = colour(j, "fogColour");
  const DataRecord sun = j.object("sun");
  m.sunPitch = sun.number("pitch");
  m.sunYaw = sun.number("yaw");
  m.sunColour = colour(sun, "colour");
  m.sunIntensity = sun.number("intensity");
  const DataRecord runway = j.object("runway");
  m.runwayLength = runway.number("length");
  m.runwayWidth = runway.number("width");
  m.runwayHeading = runway.number("heading");
  m.runwayColour = colour(runway, "colour");
  for (const DataRecord& b : j.objects("buildings"))
    m.buildings.push_back(
        {b.text("name"), {b.number("x"), b.number("z")}, {b.number("w"), b.number("h"), b.number("d")}, colour(b, "colour")});
  m.pilot = ground(j, "pilot");
  m.windsock = ground(j, "windsock");
  for (const std::vector<float>& f : j.numberLists("flags", 2, 2)) m.flags.push_back({f[0], f[1]});
  // Three numbers a point, against two for a flag, so an overview point carries a height as well.
  for (const std::vector<float>& p : j.numberLists("overview", 3, 3)) m.overview.push_back({p[0], p[1], p[2]});
  const DataRecord trees = j.object("trees");
  m.trees = {static_cast<int>(trees.integer("count")), trees.number("inner"), trees.number("outer"),
             colour(trees, "trunk"), colour(trees, "crown")};
  const DataRecord grass = j.object("grass");
  // Four numbers make two pairs: [10, 20, 30, 40] is stored as {10, 20} and {30, 40}.
  for (const std::vector<float>& v : grass.numberLists("patches", 4, 4)) m.grassPatches.push_back({{v[0], v[1]}, {v[2], v[3]}});
  m.grassAmount = static_cast<int>(grass.integer("amount"));
  m.music = j.texts("music");
  m.airliner = j.truth("airliner", false);
  return m;
}

// The map's own name for messages, when the table gives a readable one.
std::string recordName(const json& doc) {
  // This runs before the record exists, so the document can still be any JSON value. The string
  // test must come before get_ref, which throws nlohmann's own type error on another type, and
  // fromJson catches only DataError. A missing, empty or non-string scene, or one longer than 64
  // bytes, gives the general name.
  if (doc.is_object()) {
    auto it = doc.find("scene");
    if (it != doc.end() && it->is_string() && !it->get_ref<const std::string&>().empty() &&
        it->get_ref<const std::string&>().size() <= 64)
      return it->get<std::string>();
  }
  return "map";
}

}  // namespace

std::optional<MapDescription> MapDescription::fromJson(std::string_view text, std::string_view source,
                                                       std::string* why) {
  try {
    const json doc = parseDataFile(text, std::string(source));
    return read(DataRecord(doc, std::string(source), recordName(doc), kRanges));
  } catch (const DataError& e) {
    // The reason is written only on failure and only if the caller passed a string, so on success
    // an earlier text in it stays as it was.
    if (why) *why = e.what();
    return std::nullopt;
  }
}

std::optional<MapDescription> MapDescription::fromJson(std::string_view text, std::string* why) {
  return fromJson(text, "", why);
}

}  // namespace content
