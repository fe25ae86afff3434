/*
 * Tests how the manager passes the single main camera between the intro, the game modes in its
 * list and the end-of-mission mode. Most modes here only write their set-up and leave step to a
 * shared journal, which lets a test compare the exact order of calls. A handover closes the old
 * mode before it sets up the new one, and the camera then hangs on the new mode's object. Where
 * preparation would fill the journal, the test clears it before the step whose calls it compares.
 */
#include "game/session/VXCameraManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/physics/Physics.h"
#include "game/session/VXCamera.h"
#include "game/session/VXCameraClear.h"
#include "game/session/VXCameraFinishMission.h"
#include "tests/game/session/CameraTestSupport.h"

namespace {

using Journal = std::vector<std::string>;

// A mode that journals its set-up and leave step and chooses no field of view of its own.
class JournalMode : public VXCamera {
 public:
  // Has to be set before the mode takes or leaves the camera, since both hooks write through it
  // unchecked; mode() does that.
  Journal* journal = nullptr;
  void initCameraCustom() override { journal->push_back(gameObject().name() + " init"); }
  void closeCameraCustom() override { journal->push_back(gameObject().name() + " close"); }
  void StartCustom() override {}
  void UpdateCustom() override {}
  void FixedUpdateCustom() override {}
};

class VXCameraManagerTest : public cameratest::CameraTest {
 protected:
  // The constructor body runs after all members are built, so mode() can already hand out the
  // address of journal, although it is declared last.
  VXCameraManagerTest() : hud(canvas()) {
    manager = &eng::GameObject::create("CameraManager").addComponent<VXCameraManager>();
    manager->overviewCamera = &mode("Intro", {0, 50, -100});
    // The order fixes the indices: Chase 0, Observer 1, Pilot 2. All three stand at the same
    // place, so the parent check in expectCarriedBy, not the position, tells which one holds the
    // camera.
    for (const char* name : {"Chase", "Observer", "Pilot"}) manager->lstCamera.push_back(&mode(name, {3, 4, 5}));
    manager->finishCamera = &mode("Finish", {-7, 2, 1});
  }

  // Every mode object starts inactive, placed and turned away from the world axes.
  JournalMode& mode(const std::string& name, const eng::Vector3& at) {
    eng::GameObject& go = eng::GameObject::create(name);
    go.transform().setPosition(at);
    go.transform().setRotation(eng::Quaternion::euler(10, 30, 0));
    JournalMode& m = go.addComponent<JournalMode>();
    m.journal = &journal;
    go.setActive(false);
    return m;
  }
  VXCameraInterface& game(int i) const { return *manager->lstCamera[static_cast<std::size_t>(i)]; }

  // Collects every active entry of the list, so a match with a single name also proves the other
  // game modes are off. The intro and finish modes are not in the list and need their own checks.
  std::vector<std::string> activeGameModes() const {
    std::vector<std::string> names;
    for (const auto& m : manager->lstCamera)
      if (m->gameObject().activeSelf()) names.push_back(m->gameObject().name());
    return names;
  }
  std::string label() const { return hud.cameraLabel->text(); }

  // The main camera rides on `m` at local zero with identity rotation.
  void expectCarriedBy(const VXCameraInterface& m) const {
    const eng::Transform& cam = mainCamera->transform();
    // A failure here leaves only this helper; the calling test goes on.
    ASSERT_EQ(cam.parent(), &m.transform());
    cameratest::expectNear(cam.localPosition(), eng::Vector3::zero(), 1e-5f);
    EXPECT_LT(eng::Quaternion::angle(cam.localRotation(), eng::Quaternion::identity()), 1e-3f);
    cameratest::expectNear(cam.position(), m.transform().position(), 1e-4f);
  }

  cameratest::StandInCanvas& hud;
  VXCameraManager* manager = nullptr;
  Journal journal;
};

TEST_F(VXCameraManagerTest, TheIntroGivesWayToGameModeZeroThroughItsLeaveStep) {
  manager->configMainCamera(manager->overviewCamera.get());
  EXPECT_TRUE(manager->overviewCamera->gameObject().activeSelf());
  expectCarriedBy(*manager->overviewCamera);
  EXPECT_EQ(journal, Journal{"Intro init"});

  journal.clear();
  manager->beginCameraGame();
  EXPECT_EQ(journal, (Journal{"Intro close", "Chase init"}));
  EXPECT_FALSE(manager->overviewCamera->gameObject().activeSelf());
  EXPECT_EQ(activeGameModes(), Journal{"Chase"});
  EXPECT_EQ(manager->activeCamera.get(), &game(0));
  expectCarriedBy(game(0));
  EXPECT_EQ(label(), "Chase");
}

TEST_F(VXCameraManagerTest, TheCameraButtonCyclesThroughTheGameModesAndBackToTheFirst) {
  manager->beginCameraGame();
  struct Step {
    const char* shown;
    int index;
    Journal calls;
  };
  // With three modes the index runs 1, 2, 0, 1; the fourth step shows that cycling still works
  // after the wrap.
  const Step steps[] = {
      {"Observer", 1, {"Chase close", "Observer init"}},
      {"Pilot", 2, {"Observer close", "Pilot init"}},
      {"Chase", 0, {"Pilot close", "Chase init"}},
      {"Observer", 1, {"Chase close", "Observer init"}},
  };
  for (const Step& s : steps) {
    journal.clear();
    manager->nextCamera();
    SCOPED_TRACE(s.shown);
    EXPECT_EQ(manager->currentIndex, s.index);
    EXPECT_EQ(journal, s.calls);
    EXPECT_EQ(activeGameModes(), Journal{s.shown});
    EXPECT_EQ(label(), s.shown);
    expectCarriedBy(game(s.index));
    // The journaling modes set no field of view, so 60 is what the shared set-up leaves.
    EXPECT_FLOAT_EQ(mainCamera->fieldOfView, 60);
  }
}

TEST_F(VXCameraManagerTest, TheGameBeginsInModeZeroWhateverModeWasActiveBefore) {
  manager->SetActiveCamera(2);
  journal.clear();
  manager->beginCameraGame();
  EXPECT_EQ(manager->currentIndex, 0);
  EXPECT_EQ(activeGameModes(), Journal{"Chase"});
  // The intro's leave step runs even when it never held the camera.
  EXPECT_EQ(journal, (Journal{"Intro close", "Pilot close", "Chase init"}));
}

TEST_F(VXCameraManagerTest, TheEndOfMissionModeTakesOverFromTheActiveGameModeKeepingTheIndex) {
  manager->beginCameraGame();
  manager->nextCamera();
  journal.clear();
  manager->beginFinishGameCamera();
  EXPECT_EQ(journal, (Journal{"Observer close", "Finish init"}));
  EXPECT_TRUE(activeGameModes().empty());
  EXPECT_TRUE(manager->finishCamera->gameObject().activeSelf());
  expectCarriedBy(*manager->finishCamera);
  // The finish mode has no index of its own, so the value still names Observer, the last game
  // mode.
  EXPECT_EQ(manager->currentIndex, 1);
}

TEST_F(VXCameraManagerTest, TheFinishGlideStartsWhereTheGameModeLeftTheCamera) {
  aircraft({0, 20, 0});
  eng::GameObject& finishObject = eng::GameObject::create("Finish");
  finishObject.setActive(false);
  auto& finish = finishObject.addComponent<VXCameraFinishMission>();
  manager->finishCamera = &finish;
  manager->beginCameraGame();
  // Moved after the mode took the camera, which rides along. The glide must therefore start from
  // the camera's world position; its local position is still zero.
  game(0).transform().setPosition({7, 25, -40});
  manager->beginFinishGameCamera();
  cameratest::expectNear(finish.startPos, {7, 25, -40});
}

// The mode is closed before it is set up again, although it is both the old and the new one, so
// whatever its leave step undoes is undone first.
TEST_F(VXCameraManagerTest, ReloadingThePresentModeRunsItsSetUpAgain) {
  manager->beginCameraGame();
  manager->nextCamera();
  journal.clear();
  manager->reloadPresentCamera();
  EXPECT_EQ(journal, (Journal{"Observer close", "Observer init"}));
  expectCarriedBy(game(1));
}

TEST_F(VXCameraManagerTest, LeavingTheNoseViewForTheFinishShowsTheAircraftLayerAgain) {
  eng::Physics::setLayerName(8, "Aircraft");
  eng::GameObject& noseObject = eng::GameObject::create("Nose");
  VXCameraClear& nose = noseObject.addComponent<VXCameraClear>();
  noseObject.setActive(false);
  manager->lstCamera.push_back(&nose);
  aircraft();
  // The fixture filled indices 0 to 2, so the nose view added above is number 3.
  manager->SetActiveCamera(3);
  EXPECT_EQ(mainCamera->cullingMask & (1u << 8), 0u);
  EXPECT_FLOAT_EQ(mainCamera->fieldOfView, VXCameraClear::kFieldOfView);
  manager->beginFinishGameCamera();
  // This finish mode never touches the mask itself, so bit 8 has to come back through the nose
  // view's leave step or the shared set-up.
  EXPECT_EQ(mainCamera->cullingMask, 0xFFFFFFFFu);
  EXPECT_FALSE(noseObject.activeSelf());
}

// Valid indices are 0 to 2, so 3 and −1 probe both ends, and together they must log two errors.
TEST_F(VXCameraManagerTest, AnIndexOutsideTheListOrAMissingMainCameraChangesNothing) {
  manager->beginCameraGame();
  journal.clear();
  eng::log::Capture log;
  manager->SetActiveCamera(3);
  manager->SetActiveCamera(-1);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(manager->currentIndex, 0);
  EXPECT_EQ(log.count(eng::log::Level::Error), 2);

  // The manager finds the main camera by its tag. Without one it warns and stops before any leave
  // or set-up step, so the journal stays empty.
  mainCamera->gameObject().setTag("Untagged");
  manager->configMainCamera(&game(1));
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "main camera"));
}

}  // namespace
