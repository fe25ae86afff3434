// The map tables as their reader checks them: every shipped table is sound, and a table asking for
// more than a map is (a hanging load of 2e9 noise octaves), or holding a value of the wrong kind, is
// refused with the file, the map and the field in one message.

#include "content/maps/MapDescription.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"

namespace {

using json = nlohmann::json;

// Feeds map tables to the reader as text and checks what comes back. shippedTable parses a table
// from the source data folder into a json value, which a test may alter before dumping it to text
// for fromJson, so the shipped files stay untouched. The file name given to fromJson is a label
// for its messages, not a path to open. One test expects each shipped table to pass, one spoils a
// single field at a time, and the last passes text that never was a table.
json shippedTable(std::string_view scene) {
  const auto path = std::filesystem::path(BALSA_SOURCE_DATA_DIR) / "maps" / (std::string(scene) + ".json");
  return json::parse(balsa::test::readFile(path));
}

TEST(MapDescriptionTest, EveryShippedTableIsSound) {
  for (std::string_view scene : content::kMapTableScenes) {
    SCOPED_TRACE(scene);
    std::string why;
    const auto map = content::MapDescription::fromJson(shippedTable(scene).dump(), "maps/x.json", &why);
    ASSERT_TRUE(map) << why;
    // The scene named inside the table must match the name of its file, so a table copied for a
    // new map fails here until its scene field is changed.
    EXPECT_EQ(map->scene, scene);
  }
}

TEST(MapDescriptionTest, OutOfRangeAndMistypedValuesNameFileMapAndField) {
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    std::string error;
  };
  // With this prefix the first case expects "maps/SCENE_MAP_1.json: SCENE_MAP_1: field
  // terrain.octaves is 2000000000, outside 1 to 12".
  const std::string at = "maps/SCENE_MAP_1.json: SCENE_MAP_1: field ";
  const Case cases[] = {
      {"octaves that hang the load", [](json& m) { m["terrain"]["octaves"] = 2000000000; },
       at + "terrain.octaves is 2000000000, outside 1 to 12"},
      {"a terrain too fine", [](json& m) { m["terrain"]["resolution"] = 100000; },
       at + "terrain.resolution is 100000, outside 2 to 1025"},
      {"no terrain", [](json& m) { m["terrain"]["size"] = 0; }, at + "terrain.size is 0, outside 100 to 20000"},
      {"fractional octaves", [](json& m) { m["terrain"]["octaves"] = 2.5; },
       at + "terrain.octaves must be a whole number"},
      {"unknown shape", [](json& m) { m["terrain"]["shape"] = "spiky"; },
       at + "terrain.shape is \"spiky\", not one of rolling, valley, mesa, coast, flat"},
      {"negative seed", [](json& m) { m["seed"] = -1; }, at + "seed is -1, outside 0 to 4294967295"},
      {"a colour of five numbers", [](json& m) { m["sky"]["top"] = {0.1, 0.2, 0.3, 1, 1}; },
       at + "sky.top holds 5 numbers, not 3 to 4"},
      {"a colour beyond 1", [](json& m) { m["colours"]["sea"][1] = 7; }, at + "colours.sea[1] is 7, outside 0 to 1"},
      {"a building far away", [](json& m) { m["buildings"][1]["x"] = 1e9; },
       at + "buildings[1].x is 1000000000, outside -50000 to 50000"},
      {"a building of text", [](json& m) { m["buildings"][0]["h"] = "tall"; }, at + "buildings[0].h must be a number"},
      {"too many trees", [](json& m) { m["trees"]["count"] = 1000000; },
       at + "trees.count is 1000000, outside 0 to 10000"},
      {"too many flags", [](json& m) { m["flags"] = json::array(); for (int i = 0; i < 101; ++i) m["flags"].push_back({0, 0}); },
       at + "flags holds 101 entries, not 0 to 100"},
      {"no fly-by", [](json& m) { m["overview"] = json::array(); }, at + "overview holds 0 entries, not 1 to 100"},
      {"a fly-by point of two numbers", [](json& m) { m["overview"][2] = {1, 2}; },
       at + "overview[2] holds 2 numbers, not 3"},
      {"a grass patch of text", [](json& m) { m["grass"]["patches"][0][3] = "wide"; },
       at + "grass.patches[0][3] must be a number"},
      {"no runway", [](json& m) { m.erase("runway"); }, at + "runway is missing"},
      {"music by number", [](json& m) { m["music"][0] = 3; }, at + "music[0] must be text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh table for each case keeps the earlier damage out, so the message can only come from
    // this case's change.
    json table = shippedTable("SCENE_MAP_1");
    c.spoil(table);
    std::string why;
    EXPECT_FALSE(content::MapDescription::fromJson(table.dump(), "maps/SCENE_MAP_1.json", &why));
    // The whole text is compared, limits included: widening a range in the reader means changing
    // the expected message here too.
    EXPECT_EQ(why, c.error);
  }
}

TEST(MapDescriptionTest, TextThatIsNoTableNamesTheFile) {
  std::string why;
  EXPECT_FALSE(content::MapDescription::fromJson("{\"scene\": ", "maps/SCENE_MAP_4.json", &why));
  // rfind with position 0 tests for a prefix; whatever follows it in the message is left open.
  EXPECT_EQ(why.rfind("maps/SCENE_MAP_4.json: is not valid JSON", 0), 0u) << why;
  // This text is valid JSON, but its root is an array, so it passes the parser and must be stopped
  // by the check on the root.
  EXPECT_FALSE(content::MapDescription::fromJson("[1, 2]", "maps/SCENE_MAP_4.json", &why));
  EXPECT_EQ(why, "maps/SCENE_MAP_4.json: map: must be an object");
}

}  // namespace
