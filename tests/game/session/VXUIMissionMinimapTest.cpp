/*
 * Checks the mission minimap: how wide a piece of the world it spans, where it puts markers, and
 * how it follows added and removed targets. The fixture builds a 200 by 200 map with a plane
 * marker, a parent for the target markers and a prefab to make them from, then runs one frame with
 * an aircraft present. Adding a target sets the span at once, while the markers are read after a
 * further frame has placed them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "game/session/VXUIMissionMinimap.h"
#include "tests/game/session/MissionFixture.h"

namespace {

using eng::Vector2;
using eng::Vector3;

class MinimapTest : public missiontest::MissionFixture {
 protected:
  MinimapTest() {
    eng::GameObject& root = eng::GameObject::create("Minimap");
    eng::RectTransform& area = root.useTransform<eng::RectTransform>();
    // Markers are placed from the middle, so the edges lie 100 units away on either axis.
    area.setSizeDelta({200, 200});
    map = &root.addComponent<VXUIMissionMinimap>();
    map->minimapRect = area;
    map->plane = area.addChild("Plane");
    map->targetContent = area.addChild("Targets");
    map->targetPrefab = std::make_shared<eng::Prefab>("Marker", [] {
      auto marker = std::make_unique<eng::GameObject>("Marker");
      marker->useTransform<eng::RectTransform>();
      return marker;
    });
    plane = &aircraft();
    frames(1);
  }

  eng::Transform& target(const Vector3& at) {
    eng::GameObject& go = eng::GameObject::create("Target");
    go.transform().setPosition(at);
    return go.transform();
  }
  static void expectAt(const eng::RectTransform& r, Vector2 expected) {
    EXPECT_NEAR(r.anchoredPosition().x, expected.x, 1e-3f);
    EXPECT_NEAR(r.anchoredPosition().y, expected.y, 1e-3f);
  }

  VXUIMissionMinimap* map = nullptr;
  missiontest::StandInAircraft* plane = nullptr;
};

TEST_F(MinimapTest, OneTargetSpansTheMinimumAndSitsOnTheRight) {
  map->addTarget(target({0, 0, 500}));
  // The span is 1.25 times the widest distance between targets, and that distance is held between
  // 1000 and 10000. A single target gets the minimum, 1.25 * 1000 = 1250.
  EXPECT_FLOAT_EQ(map->lenght, 1250);
  frames(1);
  ASSERT_EQ(map->lstTargetRects.size(), 1u);
  // Half the span, 625 world units, covers the 100 map units to the edge, so z = 500 lands at 500
  // / 625 * 100 = 80.
  expectAt(*map->lstTargetRects[0], {80, 0});
  EXPECT_EQ(map->lstTargetRects[0]->parent(), map->targetContent.get());
}

struct PlaceCase {
  const char* name;
  Vector3 world;
  Vector2 onMap;
};

class MinimapPlaceTest : public MinimapTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(MinimapPlaceTest, WorldPointsMapAroundTheOriginAndStopAtTheEdge) {
  map->addTarget(target({0, 0, 500}));  // span 1250: 625 world units to the edge
  frames(1);
  eng::RectTransform& marker = *map->lstTargetRects[0];
  // The target's own marker is borrowed for the test point. No frame may run before the check, as
  // it would put the marker back at its target.
  map->positionOnMinimap(marker, GetParam().world);
  expectAt(marker, GetParam().onMap);
}

// World z becomes map x and world x becomes map y with its sign turned: 312.5 / 625 * 100 = 50.
// Each axis is clamped by itself, so a point far off on both ends up in a corner.
INSTANTIATE_TEST_SUITE_P(Points, MinimapPlaceTest,
                         ::testing::Values(PlaceCase{"Origin", {0, 80, 0}, {0, 0}},
                                           PlaceCase{"AheadIsRight", {0, 0, 312.5f}, {50, 0}},
                                           PlaceCase{"PlusXIsDown", {312.5f, 0, 0}, {0, -50}},
                                           PlaceCase{"FarDownStaysOnTheBottomEdge", {5000, 0, 0}, {0, -100}},
                                           PlaceCase{"FarLeftUpStaysInTheCorner", {-9000, 0, -9000}, {-100, 100}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MinimapTest, TheSpanFollowsTheWidestPairOfTargetsWithinItsLimits) {
  map->addTarget(target({0, 0, 0}));
  EXPECT_FLOAT_EQ(map->lenght, 1250) << "one target: no pair, the minimum";
  map->addTarget(target({0, 300, 2000}));
  // Height counts in the distance: 300 up and 2000 ahead make about 2022.4, and the span is 1.25
  // times that, about 2528.
  EXPECT_NEAR(map->lenght, 1.25f * std::sqrt(300.0f * 300 + 2000.0f * 2000), 0.01f);
  map->addTarget(target({20000, 0, 0}));
  EXPECT_FLOAT_EQ(map->lenght, 12500) << "clamped to 10000";
}

TEST_F(MinimapTest, TheAircraftMarkerFollowsItsPositionAndHeading) {
  plane->transform().setPosition({0, 50, 312.5f});
  plane->transform().setRotation(eng::Quaternion::identity());  // heading along +z
  map->addTarget(target({0, 0, 500}));
  frames(1);
  expectAt(*map->plane, {50, 0});
  // The marker's angle is -90 minus the heading. Heading 0 gives -90, read back as 270, and
  // heading 90 gives -180, read back as 180.
  EXPECT_NEAR(map->plane->localEulerAngles().z, 270, 1e-3f);  // -90
  plane->transform().setEulerAngles({0, 90, 0});
  frames(1);
  EXPECT_NEAR(map->plane->localEulerAngles().z, 180, 1e-3f);  // -180
}

TEST_F(MinimapTest, RemovingATargetTakesItsMarkerAndLeavesTheRest) {
  eng::Transform& a = target({0, 0, 100});
  eng::Transform& b = target({0, 0, -100});
  map->addTarget(a);
  map->addTarget(b);
  eng::Transform& stranger = target({1, 1, 1});
  // This target was never added, so removing it must leave both others in the list.
  map->removeTarget(stranger);
  EXPECT_EQ(map->lstTargets.size(), 2u);
  frames(1);
  EXPECT_EQ(map->targetContent->childCount(), 2u);

  const float span = map->lenght;
  map->removeTarget(a);
  frames(1);
  ASSERT_EQ(map->lstTargets.size(), 1u);
  EXPECT_EQ(map->lstTargets[0].get(), &b);
  EXPECT_EQ(map->targetContent->childCount(), 1u);
  EXPECT_EQ(map->lenght, span) << "not recomputed on removal";
}

}  // namespace
