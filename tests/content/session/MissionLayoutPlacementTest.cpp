#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/StreamingAsset.h"
#include "content/maps/MapDescription.h"
#include "content/maps/MapScenes.h"
#include "content/maps/MapTerrain.h"
#include "content/missions/MissionLayout.h"
#include "content/missions/MissionLayouts.h"
#include "content/missions/MissionTargets.h"
#include "content/session/ChatCanvas.h"
#include "content/session/FlightReadouts.h"
#include "content/session/MissionScreens.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/session/VXMissionInfo.h"
#include "game/session/VXUIRadioSignal.h"
#include "game/shell/VX_STATICS.h"

namespace {

using CATEGORY = VX_STATICS::MISSION_CATEGORY_TYPE;
using TRIGGER = VX_STATICS::MISSION_TRIGGER;
using Kind = content::MissionStepSpec::Kind;

// One kind of mission as the menu lists it: ten levels from its first member, flown on one map.
struct MissionKindCase {
  const char* prefix;  // member name up to the level digit
  CATEGORY category;
  const char* map;     // the map the menu sends the kind to
  bool targets;        // collected targets, not flown maneuvers
};

// The index into this table is the test parameter, so its order must match that of kFiles, and a
// new kind also needs a wider range where the suite is instantiated.
constexpr MissionKindCase kKinds[] = {
    {"VXMission_Ballon_", CATEGORY::BALLONS, "SCENE_MAP_1", true},
    {"VXMission_Stunt_", CATEGORY::STUNT, "SCENE_MAP_2", false},
    {"VXMission_Aerobatics_", CATEGORY::AEROBATICS, "SCENE_MAP_3", true},
    {"VXMission_RingChase_", CATEGORY::RING_CHASE, "SCENE_MAP_4", true},
};

constexpr const char* kFiles[] = {"ballon_", "stunt_", "aerobatics_", "ringchase_"};

// Gives nothing when the file cannot be read, so callers assert on the result before using it.
std::optional<content::MissionLayout> loadLayout(const std::string& file) {
  std::optional<std::string> text = content::readStreamingAsset(std::string(content::kMissionLayoutFolder) + "/" + file);
  if (!text) return std::nullopt;
  return content::MissionLayout::parse(*text, file);
}

// A target placed with the layout or by one of its steps, in the layout's (= world) frame.
struct Placed {
  TRIGGER kind;
  eng::Vector3 position;
  eng::Vector3 rotation;  // Euler degrees
};

std::vector<Placed> everyTarget(const content::MissionLayout& layout) {
  std::vector<Placed> all;
  for (const content::MissionTargetSpec& t : layout.targets) all.push_back({t.kind, t.position, t.rotation});
  for (const content::MissionStepSpec& s : layout.steps) {
    if (s.kind != Kind::SpawnObjectAt) continue;
    if (s.prefab == "MISSION_TARGET_BALLON") all.push_back({TRIGGER::BALLON, s.position, s.rotation});
    if (s.prefab == "MISSION_TARGET_AIRGATE_2X") all.push_back({TRIGGER::AIRGATE_2X, s.position, s.rotation});
    if (s.prefab == "MISSION_TARGET_ARC") all.push_back({TRIGGER::ARC, s.position, s.rotation});
  }
  return all;
}

// Registers the screens and the chat canvas that mission steps place, since a missing template
// would be logged as an error and the first test counts those.
class MissionLayoutPlacementTest : public ::testing::Test {
 protected:
  MissionLayoutPlacementTest() {
    VX_STATICS::resetToDefaults();
    eng::AudioSystem::Options audio;
    audio.backend = eng::AudioSystem::Backend::Null;
    eng::AudioSystem::install(engine, audio);
    content::registerMissionScreens(engine.resources());
    content::registerChatCanvas(engine.resources());
  }
  ~MissionLayoutPlacementTest() override { VX_STATICS::resetToDefaults(); }
  eng::Engine engine;
};

TEST_F(MissionLayoutPlacementTest, EveryMissionMemberHasALayoutOfItsOwnCategory) {
  // Captures from before registration, so errors from both parsing and the later instantiation are
  // counted.
  eng::log::Capture log;
  EXPECT_EQ(content::registerMissionLayouts(engine.resources()), 42);
  EXPECT_EQ(log.count(eng::log::Level::Error), 0);
  int checked = 0;
  for (const auto& [member, name] : eng::text::EnumNames<MISSION>::entries) {
    if (member == MISSION::NONE) continue;
    eng::GameObject* layout = VX_STATICS::instantiateAtZero(std::string(name));
    ASSERT_NE(layout, nullptr) << name;
    const auto* info = layout->getComponent<VXMissionInfo>();
    ASSERT_NE(info, nullptr) << name;
    EXPECT_EQ(info->missionPrefab, member) << name;
    // A member whose name fits none of the prefixes keeps NONE as its expected category.
    CATEGORY expected = CATEGORY::NONE;
    for (const MissionKindCase& kind : kKinds)
      if (name.starts_with(kind.prefix)) expected = kind.category;
    EXPECT_EQ(info->category, expected) << name;
    // Removes each layout before the next is created, so that missions do not pile up in one
    // scene.
    eng::destroyImmediate(layout);
    ++checked;
  }
  // Compares the enum with the number of layouts registered above, so adding a mission to only one
  // of them fails.
  EXPECT_EQ(checked, 42);
  EXPECT_EQ(log.count(eng::log::Level::Error), 0) << "every template a step places exists";
}

// Runs each test once per kind; the parameter picks the row in both tables.
class KindTest : public MissionLayoutPlacementTest, public ::testing::WithParamInterface<int> {
 protected:
  const MissionKindCase& kind() const { return kKinds[GetParam()]; }
  // Builds the file name: for parameter 0 and level 3 it is ballon_3.json.
  std::string file(int level) const { return std::string(kFiles[GetParam()]) + std::to_string(level) + ".json"; }
};

TEST_P(KindTest, LevelsAreFlownOnTheMenusMapAndCanBeCompleted) {
  int previousGoal = 0;
  for (int level = 1; level <= 9; ++level) {
    SCOPED_TRACE(file(level));
    std::optional<content::MissionLayout> layout = loadLayout(file(level));
    ASSERT_TRUE(layout);
    EXPECT_EQ(eng::text::enumName(layout->mission), kind().prefix + std::to_string(level));
    EXPECT_EQ(layout->category, kind().category);
    EXPECT_EQ(eng::text::enumName(layout->scenary), kind().map);
    EXPECT_EQ(layout->menuIndex, level);

    // The HUD goal starts at -1, which no tally of checkpoints can equal, so a layout that never
    // configures the HUD fails the comparison below.
    int goal = 0, hudGoal = -1, timers = 0;
    bool complete = false;
    for (const content::MissionStepSpec& s : layout->steps) {
      if (s.kind == Kind::CheckCheckpoint) {
        EXPECT_GT(s.qtde, goal) << s.id << ": each check waits for more than the one before";
        // Ends up as the last and highest checkpoint: checks for 2, 4 and 6 leave 6. As the goal
        // starts at 0, the first check must also ask for at least one.
        goal = s.qtde;
      }
      if (s.kind == Kind::ConfigureHUD) {
        hudGoal = s.qtdeCheckpoints;
        if (kind().category == CATEGORY::STUNT) {
          EXPECT_NE(s.targetManeuver, ManeuverType::None) << s.id;
        }
      }
      if (s.kind == Kind::Timer) ++timers;
      if (s.kind == Kind::InstantiatePrefab && s.prefab == "CANVAS_MISSION_COMPLETE") complete = true;
    }
    EXPECT_TRUE(complete);
    EXPECT_EQ(hudGoal, goal) << "the counter's total is what the mission waits for";
    // A wait for the countdown takes the first countdown in the scene, so a second would end at once.
    EXPECT_LE(timers, 1);
    if (kind().targets) {
      // Fewer targets than the goal would make the level impossible to finish.
      EXPECT_EQ(static_cast<int>(everyTarget(*layout).size()), goal) << "one target per checkpoint";
    } else {
      EXPECT_TRUE(everyTarget(*layout).empty());
    }
    // Stunt levels rise by harder maneuvers rather than by more of them.
    if (kind().targets) {
      EXPECT_GT(goal, previousGoal) << "each level asks for more targets than the last";
    }
    previousGoal = goal;
  }
}

TEST_P(KindTest, EveryTargetClearsTheGroundWithinGoodSignal) {
  std::optional<content::MapDescription> map = content::loadMapDescription(kind().map);
  ASSERT_TRUE(map);
  const content::MapTerrain terrain(*map);
  const eng::Vector3 pilot{map->pilot.x, terrain.height(map->pilot.x, map->pilot.y), map->pilot.y};
  // The 4-bar band: the signal's bar index, floor(d² / max² × bars), stays below 2.
  VXUIRadioSignal radio;
  const float goodSignal = radio.maxDistance * std::sqrt(2.0f / content::kSignalBars);
  const float ringReach = content::kRingOpening * 0.5f * std::numbers::sqrt2_v<float> + 1;
  // The first level too: the menu flies it on the same map as the others.
  for (int level = 0; level <= 9; ++level) {
    SCOPED_TRACE(file(level));
    std::optional<content::MissionLayout> layout = loadLayout(file(level));
    ASSERT_TRUE(layout);
    int index = 0;
    for (const Placed& t : everyTarget(*layout)) {
      ++index;
      const eng::Vector3& p = t.position;
      // Ground under the whole shape, not just its centre: the centre and four points at its reach.
      const float reach = t.kind == TRIGGER::AIRGATE_2X ? ringReach
                          : t.kind == TRIGGER::ARC     ? content::kArcWidth * 0.5f
                                                       : content::kBalloonRadius;
      float ground = terrain.height(p.x, p.z);
      for (auto [dx, dz] : {std::pair{reach, 0.0f}, {-reach, 0.0f}, {0.0f, reach}, {0.0f, -reach}})
        ground = std::max(ground, terrain.height(p.x + dx, p.z + dz));
      switch (t.kind) {
        case TRIGGER::BALLON:
          // The string hangs 1.5 radii below the centre.
          EXPECT_GT(p.y - 2.5f * content::kBalloonRadius, ground + 10) << "target " << index;
          break;
        case TRIGGER::AIRGATE_2X: EXPECT_GT(p.y - ringReach, ground + 10) << "target " << index; break;
        case TRIGGER::ARC:
          // An arch stands on the ground: its feet neither buried nor floating.
          EXPECT_GE(p.y, ground - 0.01f) << "target " << index;
          EXPECT_LE(p.y, terrain.height(p.x, p.z) + 0.5f) << "target " << index;
          break;
        default: ADD_FAILURE() << "target " << index << " of no known kind";
      }
      EXPECT_LT((p - pilot).magnitude(), 0.9f * goodSignal) << "target " << index;
      if (map->terrain.sea < 0) {
        EXPECT_GT(p.y, content::MapTerrain::kWaterLevel + 10) << "target " << index;
      }
    }
  }
}

// A target is flown through, so the way through it must be open: no building of the map stands within
// a wingspan or two of a balloon, nor on the line through a ring or an arch for some way either side.
TEST_P(KindTest, TheWayThroughEveryTargetMissesTheMapsBuildings) {
  std::optional<content::MapDescription> map = content::loadMapDescription(kind().map);
  ASSERT_TRUE(map);
  const content::MapTerrain terrain(*map);
  constexpr float kClearance = 12;   // world units around the building
  constexpr float kRunOut = 90;      // along an opening's axis, either way
  for (int level = 0; level <= 9; ++level) {
    SCOPED_TRACE(file(level));
    std::optional<content::MissionLayout> layout = loadLayout(file(level));
    ASSERT_TRUE(layout);
    int index = 0;
    for (const Placed& t : everyTarget(*layout)) {
      ++index;
      const float yaw = t.rotation.y * std::numbers::pi_v<float> / 180;
      const eng::Vector2 axis{std::sin(yaw), std::cos(yaw)};
      const float runOut = t.kind == TRIGGER::BALLON ? 0.0f : kRunOut;
      for (const content::MapBuilding& b : map->buildings) {
        const float top = terrain.height(b.position.x, b.position.y) + b.size.y;
        if (t.position.y > top + 15) continue;  // well over it
        for (float along = -runOut; along <= runOut; along += 5) {
          const eng::Vector2 p{t.position.x + axis.x * along, t.position.z + axis.y * along};
          const bool inside = std::abs(p.x - b.position.x) < 0.5f * b.size.x + kClearance &&
                              std::abs(p.y - b.position.y) < 0.5f * b.size.z + kClearance;
          EXPECT_FALSE(inside) << "target " << index << " meets " << b.name << " " << along << " units along";
          if (inside) break;
        }
      }
    }
  }
}

// Names each run after its kind by cutting the trailing underscore, so "ballon_" becomes "ballon".
// The range must cover the rows of both tables.
INSTANTIATE_TEST_SUITE_P(Kinds, KindTest, ::testing::Range(0, 4), [](const auto& info) {
  return std::string(kFiles[info.param]).substr(0, std::string(kFiles[info.param]).size() - 1);
});

}  // namespace
