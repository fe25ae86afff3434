/*
 * Tests the switching between an aircraft's cameras. On each step the manager reads the toggle
 * from the input record and, while it is set, moves to the next camera in its list, wrapping at
 * the end. The tests read the result back from the cameras' own enabled flags.
 */
#include "game/flight/AirplaneCameraManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioListener.h"
#include "tests/game/flight/FlightTestSupport.h"

namespace {

using balsa::test::FlightTest;
using balsa::test::TestInput;
using eng::GameObject;
using Ventrix::AirplaneCameraManager;

class CameraManagerTest : public FlightTest {
 protected:
  CameraManagerTest()
      : record(GameObject::create("Aircraft").addComponent<TestInput>()),
        manager(GameObject::create("Cameras").addComponent<AirplaneCameraManager>()) {
    for (int i = 0; i < 3; ++i) {
      GameObject& go = GameObject::create("Camera");
      go.addComponent<eng::AudioListener>();
      manager.cameras.push_back(&go.addComponent<eng::Camera>());
    }
    manager.input = &record;
  }

  int shown() const {
    // Stays -1 when no camera is on, which matches none of the expected indices.
    int index = -1;
    for (std::size_t i = 0; i < manager.cameras.size(); ++i) {
      const eng::Camera& camera = *manager.cameras[i];
      EXPECT_EQ(camera.enabled(), camera.getComponent<eng::AudioListener>()->enabled());
      if (camera.enabled()) {
        EXPECT_EQ(index, -1) << "more than one camera on";
        index = static_cast<int>(i);
      }
    }
    return index;
  }

  TestInput& record;
  AirplaneCameraManager& manager;
};

TEST_F(CameraManagerTest, StartsOnTheFirstCameraAndCyclesWhileTheToggleIsSet) {
  steps(1);
  std::vector<int> seen{shown()};
  record.cameraSwitch = true;
  for (int i = 0; i < 3; ++i) {
    steps(1);
    seen.push_back(shown());
  }
  // The toggle works as a level, not an edge: held for three steps it went to 1, 2 and back to 0,
  // and once cleared it leaves the camera alone.
  record.cameraSwitch = false;
  steps(2);
  seen.push_back(shown());
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 0}));
}

TEST_F(CameraManagerTest, NothingHappensWithoutCamerasOrWithoutARecord) {
  manager.input = nullptr;
  steps(1);
  record.cameraSwitch = true;
  steps(1);
  EXPECT_EQ(shown(), 0);
  manager.cameras.clear();
  // An empty list has no next index to wrap to, so the index must stay 0.
  manager.SwitchCamera();
  EXPECT_EQ(manager.CameraIndex(), 0);
}

}  // namespace
