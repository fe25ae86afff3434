// The session driver in a map scene: which aircraft and mission it chooses, where it places them, and
// whether the fly-by intro or the flight comes first.

#include "game/session/VXGameManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/aircraft/VXAeromodelo.h"
#include "game/session/VXCameraManager.h"
#include "game/shell/VXCameraInterface.h"
#include "game/shell/VXUIGameCanvasInterface.h"
#include "game/shell/VXUIWindConfigInterface.h"
#include "game/shell/VX_STATICS.h"

namespace {

using SCENES = VX_STATICS::SCENES;
using MISSION = VX_STATICS::MISSION;

// The length in seconds of the frames that the frames() helper runs; the reload test also divides
// by it to turn a wait into a number of frames.
constexpr double kStep = 0.02;

// Counts how often a camera mode is started and closed instead of moving a camera. The same type
// stands in for the intro, follow and finish modes, so a test tells them apart by the fixture
// pointer it reads, and sees which mode took over from the counts alone.
class RecordingMode : public VXCameraInterface {
 public:
  int inits = 0;
  int closes = 0;
  void initCamera(eng::Camera&) override { ++inits; }
  void closeCameraCustom() override { ++closes; }
};

// Counts how often the wind settings are set up. It sits on a panel that openMap() makes inactive,
// so a count of 1 shows that the driver reaches the panel while it is hidden.
class RecordingWind : public VXUIWindConfigInterface {
 public:
  int inits = 0;
  void initWindConfig() override { ++inits; }
};

// Adds nothing to the interface; the tests need an object of this kind just to hold
// painelCalibrationCanvas.
class StandInCanvas : public VXUIGameCanvasInterface {};

// Marks a placed mission layout.
class LayoutMarker : public eng::Behaviour {};

class VXGameManagerTest : public ::testing::Test {
 protected:
  VXGameManagerTest() {
    // The scene history and the tutorial flag are static and outlive a test, so they are reset
    // here and again in the destructor; otherwise the history of one case would decide the opening
    // of the next.
    VX_STATICS::resetToDefaults();
    for (const char* key : {"votec351", "sceneplane", "extra330"})
      engine.resources().addPrefab(std::string("Aircrafts/") + key, [] {
        auto root = std::make_unique<eng::GameObject>("model");
        root->addComponent<VXAeromodelo>();
        return root;
      });
    // A layout prefab is keyed by the enum name of its mission, and its root carries a
    // LayoutMarker so that placed() can find it. The lambda copies m because it is stored and may
    // run after the loop has ended.
    for (MISSION m : {MISSION::VXMission_FREE_FLIGHT, MISSION::VXMission_Tutorial, MISSION::VXMission_Ballon_1})
      engine.resources().addPrefab(eng::text::enumName(m), [m] {
        auto root = std::make_unique<eng::GameObject>(eng::text::enumName(m));
        root->addComponent<LayoutMarker>();
        return root;
      });
    // The intro puts up this canvas; inIntro() looks for its copy by name.
    engine.resources().addPrefab(VXGameManager::kFadeOutCanvas,
                                 [] { return std::make_unique<eng::GameObject>(VXGameManager::kFadeOutCanvas); });
  }
  ~VXGameManagerTest() override { VX_STATICS::resetToDefaults(); }

  // Opens the map `scene` with its camera rig, HUD and intro objects, and a driver whose own aircraft is
  // "sceneplane" on free flight; the driver starts with the next frame.
  void openMap(SCENES scene) {
    const std::string name = eng::text::enumName(scene);
    engine.sceneRegistry().add(name, [](eng::Scene&) {});
    engine.scenes().loadScene(name);
    // A frame of zero seconds comes between loading the map and creating its objects, so the
    // session has used up no game time when the driver is added.
    engine.frame(0);
    eng::GameObject& cameraObject = eng::GameObject::create("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.addComponent<eng::Camera>();
    eng::GameObject& rig = eng::GameObject::create("Cameras");
    cameras = &rig.addComponent<VXCameraManager>();
    intro = &rig.addChild("Overview").addComponent<RecordingMode>();
    follow = &rig.addChild("Follow").addComponent<RecordingMode>();
    finish = &rig.addChild("Finish").addComponent<RecordingMode>();
    // The intro and finish modes have slots of their own and stay out of lstCamera. With follow as
    // the sole entry there, follow->inits shows whether a game camera was started.
    cameras->overviewCamera = intro;
    cameras->lstCamera = {follow};
    cameras->finishCamera = finish;
    eng::GameObject& hud = eng::GameObject::create("CanvasGame");
    canvas = &hud.addComponent<StandInCanvas>();
    eng::GameObject& windPanel = hud.addChild("painelWindConfig");
    wind = &windPanel.addComponent<RecordingWind>();
    windPanel.setActive(false);
    eng::GameObject& calibration = hud.addChild("painelCalibrationCanvas");
    calibration.setActive(false);
    // The panel starts hidden, so a test that finds it active knows that the driver opened it.
    canvas->painelCalibrationCanvas = &calibration;
    hudObjects = &eng::GameObject::create("HUD objects");
    introObjects = &eng::GameObject::create("Intro objects");
    eng::GameObject& driverObject = eng::GameObject::create("VXGameManager");
    driver = &driverObject.addComponent<VXGameManager>();
    // These are the scene's own choices, which hold when the history or the settings give no
    // better one. The driver has not started yet, so a test may still change them after openMap(),
    // as the one for the missing model does.
    driver->planeToLoad = "sceneplane";
    driver->missionToLoad = MISSION::VXMission_FREE_FLIGHT;
    driver->overviewToHide = {hudObjects};
    driver->overviewToShow = {introObjects};
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.frame(kStep);
  }

  // Counts the placed copies of one mission layout. A copy is named after its prefab with
  // "(Clone)" added, so placed("VXMission_FREE_FLIGHT") counts objects called
  // "VXMission_FREE_FLIGHT(Clone)" and passes over the layouts of other missions.
  static int placed(const std::string& name) {
    int n = 0;
    for (LayoutMarker* m : eng::findObjectsOfType<LayoutMarker>())
      if (m->gameObject().name() == name + "(Clone)") ++n;
    return n;
  }

  // Holds while the fly-by plays: the aircraft is already there but its component is disabled, the
  // intro mode was started exactly once, no game camera has started, and the HUD objects have
  // given way to the intro objects. It checks for null first, so it is also usable when no
  // aircraft was placed.
  bool inIntro() const {
    return driver->aeromodelo && !driver->aeromodelo->enabled() && intro->inits == 1 && follow->inits == 0 &&
           !hudObjects->activeSelf() && introObjects->activeSelf() && eng::GameObject::find("Canvas_FADE_OUT(Clone)");
  }
  // Holds once the flight has begun. The follow mode must have been started exactly once, so a
  // second start of the camera makes this false; after a reload, where follow->inits is 2, the
  // tests check the parts one by one instead.
  bool flying() const {
    return driver->aeromodelo && driver->aeromodelo->enabled() && follow->inits == 1 && hudObjects->activeSelf() &&
           !introObjects->activeSelf();
  }

  // Declared before the pointers below, which refer to objects in its scene and own nothing. They
  // stay null until openMap() fills them.
  eng::Engine engine;
  VXCameraManager* cameras = nullptr;
  RecordingMode* intro = nullptr;
  RecordingMode* follow = nullptr;
  RecordingMode* finish = nullptr;
  StandInCanvas* canvas = nullptr;
  RecordingWind* wind = nullptr;
  eng::GameObject* hudObjects = nullptr;
  eng::GameObject* introObjects = nullptr;
  VXGameManager* driver = nullptr;
};

// One way of entering a map and what the driver must make of it. History and stored choice vary
// separately, because a stored choice counts in some sessions and is ignored in others.
struct ChoiceCase {
  const char* name;
  bool tutorial;
  std::vector<SCENES> history;  // ends with the present map
  bool storeChoice;             // the menu stored family PACKAEROBATIC, "extra330", mission Ballon_1
  const char* expectedAircraft;
  MISSION expectedMission;
  bool expectedIntro;
};

// The intro plays when the entry just before the present map is the menu: {menu, map 2} plays it,
// while {menu, map 2, map 2} is a retry and does not. An earlier visit to the menu does not count,
// but a fresh one does. The tutorial takes its own aircraft even when "extra330" is stored, yet
// keeps a stored mission. With an empty history the stored choice is ignored and the scene's own
// aircraft and mission are used.
const ChoiceCase kChoices[] = {
    {"FirstRunTutorial", true, {SCENES::SCENE_MAP_1}, false, "votec351", MISSION::VXMission_Tutorial, false},
    {"TutorialKeepsStoredMission", true, {SCENES::SCENE_MAP_1}, true, "votec351", MISSION::VXMission_Ballon_1, false},
    {"MenuToMapPlaysIntro", false, {SCENES::MENU_SCENE, SCENES::SCENE_MAP_2}, true, "extra330",
     MISSION::VXMission_Ballon_1, true},
    {"RetryStartsAtOnce", false, {SCENES::MENU_SCENE, SCENES::SCENE_MAP_2, SCENES::SCENE_MAP_2}, true, "extra330",
     MISSION::VXMission_Ballon_1, false},
    {"MapToMapStartsAtOnce", false, {SCENES::MENU_SCENE, SCENES::SCENE_MAP_1, SCENES::SCENE_MAP_2}, true, "extra330",
     MISSION::VXMission_Ballon_1, false},
    {"MenuAgainPlaysIntro", false, {SCENES::MENU_SCENE, SCENES::SCENE_MAP_1, SCENES::MENU_SCENE, SCENES::SCENE_MAP_2},
     true, "extra330", MISSION::VXMission_Ballon_1, true},
    {"NothingStoredKeepsSceneAircraft", false, {SCENES::MENU_SCENE, SCENES::SCENE_MAP_2}, false, "sceneplane",
     MISSION::VXMission_FREE_FLIGHT, true},
    {"NoMenuKeepsSceneChoice", false, {}, true, "sceneplane", MISSION::VXMission_FREE_FLIGHT, false},
};

class VXGameManagerChoiceTest : public VXGameManagerTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(VXGameManagerChoiceTest, ChoosesAircraftMissionAndOpening) {
  const ChoiceCase& c = GetParam();
  VX_STATICS::IS_TUTORIAL = c.tutorial;
  VX_STATICS::lstScenes = c.history;
  eng::Settings& store = engine.settings();
  store.setInt("GAME_VIRGIN", 6969);
  if (c.storeChoice) {
    // The key of the aircraft contains the family name, so the driver needs the family first to
    // find "extra330".
    store.setString("SELECTED_LAST_FAMILY", "PACKAEROBATIC");
    store.setString("SELECTED_LAST_AIRCRAFT-PACKAEROBATIC", "extra330");
    store.setInt("MISSION_SELECTED", static_cast<int>(MISSION::VXMission_Ballon_1));
  }
  // The empty history is tested first because back() must not be called on an empty vector; that
  // case and the tutorial use map 1.
  openMap(c.history.empty() || c.tutorial ? SCENES::SCENE_MAP_1 : c.history.back());
  // Read ahead while the map loads, so that the aircraft can be made ready: the same choice.
  EXPECT_EQ(driver->aircraftToLoad(), c.expectedAircraft);
  frames(2);

  // An assertion that stops the test, since the next lines go through this reference.
  ASSERT_TRUE(driver->aeromodelo);
  EXPECT_EQ(driver->aeromodelo->gameObject().name(), c.expectedAircraft);
  EXPECT_EQ(driver->missionToLoad, c.expectedMission);
  EXPECT_EQ(eng::findObjectsOfType<VXAeromodelo>(true).size(), 1u);
  EXPECT_EQ(wind->inits, 1) << "the wind panel is set up once, inactive as it is";
  if (c.expectedIntro) {
    EXPECT_TRUE(inIntro());
    EXPECT_EQ(placed(eng::text::enumName(c.expectedMission)), 0) << "no layout during the intro";
  } else {
    EXPECT_TRUE(flying());
    EXPECT_EQ(placed(eng::text::enumName(c.expectedMission)), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Sessions, VXGameManagerChoiceTest, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// The history is that of a retry, so the flight starts without an intro and the layout is there
// after a single frame. The stored aircraft has no prefab and must give way to "sceneplane"; this
// is an expected case, so it is logged as a warning and not as an error, and only when the driver
// starts.
TEST_F(VXGameManagerTest, StoredValuesThatNameNothingFallBackToTheScenesOwn) {
  VX_STATICS::lstScenes = {SCENES::MENU_SCENE, SCENES::SCENE_MAP_2, SCENES::SCENE_MAP_2};
  engine.settings().setString("SELECTED_LAST_FAMILY", "PACKTRAINER");
  engine.settings().setString("SELECTED_LAST_AIRCRAFT-PACKTRAINER", "ghost");
  engine.settings().setInt("MISSION_SELECTED", 7);
  eng::log::Capture log;
  openMap(SCENES::SCENE_MAP_2);
  EXPECT_EQ(driver->aircraftToLoad(), "sceneplane");
  EXPECT_FALSE(log.contains(eng::log::Level::Warning, "ghost")) << "reading ahead warns of nothing";
  frames(1);
  ASSERT_TRUE(driver->aeromodelo);
  EXPECT_EQ(driver->aeromodelo->gameObject().name(), "sceneplane");
  EXPECT_EQ(driver->missionToLoad, MISSION::VXMission_FREE_FLIGHT);
  EXPECT_EQ(placed("VXMission_FREE_FLIGHT"), 1);
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "ghost"));
  EXPECT_FALSE(log.contains(eng::log::Level::Error, "ghost"));
  EXPECT_FALSE(log.contains(eng::log::Level::Error, "\"7\""));
}

TEST_F(VXGameManagerTest, AircraftIsPlacedAtTheOriginWithItsManeuverHook) {
  openMap(SCENES::SCENE_MAP_3);
  frames(1);
  ASSERT_TRUE(driver->aeromodelo);
  const eng::Transform& t = driver->aeromodelo->transform();
  EXPECT_EQ(t.position(), eng::Vector3::zero());
  EXPECT_EQ(t.localScale(), eng::Vector3::one());
  EXPECT_TRUE(static_cast<bool>(driver->aeromodelo->attachManouverCheck));
  EXPECT_TRUE(driver->aeromodelo->isInitialized);
}

TEST_F(VXGameManagerTest, SkipEndsTheIntroWithTheFlightAndOneLayout) {
  VX_STATICS::lstScenes = {SCENES::MENU_SCENE, SCENES::SCENE_MAP_2};
  openMap(SCENES::SCENE_MAP_2);
  frames(2);
  ASSERT_TRUE(inIntro());
  driver->onSkipPressed();
  // The press and its effects are checked one frame apart, which gives the driver a frame to
  // finish the change.
  frames(1);
  EXPECT_TRUE(flying());
  EXPECT_EQ(intro->closes, 1);
  EXPECT_EQ(placed("VXMission_FREE_FLIGHT"), 1);
}

// The flight starts once a session, whichever way it is asked for: Skip, the camera button during the
// fly-by (which starts the flight rather than switching cameras under it), or a direct start; a second
// request places no second layout.
struct StartCase {
  const char* name;
  bool intro;                     // entered from the menu: the fly-by plays first
  // Pressed in this order, with one frame after each.
  std::vector<const char*> presses;  // "skip", "camera", "start"
};

class VXGameManagerStartTest : public VXGameManagerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(VXGameManagerStartTest, PlacesTheLayoutOnceAndLogsTheStartOnce) {
  const StartCase& c = GetParam();
  // Without the menu before it, the single map entry leads straight into the flight.
  VX_STATICS::lstScenes = c.intro ? std::vector<SCENES>{SCENES::MENU_SCENE, SCENES::SCENE_MAP_2}
                                  : std::vector<SCENES>{SCENES::SCENE_MAP_2};
  eng::log::Capture log;
  openMap(SCENES::SCENE_MAP_2);
  frames(2);
  // Checks the starting point of the case both ways: the fly-by must be playing in the intro cases
  // and must not be in the direct one.
  ASSERT_EQ(inIntro(), c.intro);
  // Giving each press a frame of its own lets a second request meet a flight that is already under
  // way. The names are compared as strings because == on two char pointers would compare
  // addresses.
  for (const char* press : c.presses) {
    if (std::string(press) == "skip") driver->onSkipPressed();
    if (std::string(press) == "camera") cameras->nextCamera();
    if (std::string(press) == "start") driver->startAirplane();
    frames(1);
  }
  EXPECT_TRUE(flying());
  // This asks the driver itself, not the fixture's helper of the same name, so both views of the
  // session must agree.
  EXPECT_FALSE(driver->inIntro());
  EXPECT_EQ(placed("VXMission_FREE_FLIGHT"), 1);
  int started = 0;
  // The comparison adds 1 for a line that matches in full and 0 for others, so a start logged
  // twice gives 2.
  for (const eng::log::Line& line : log.lines()) started += line.text == "Mission started: VXMission_FREE_FLIGHT";
  EXPECT_EQ(started, 1);
}

// In the last case both presses come after the flight has begun and must change nothing. The
// camera case also relies on flying() wanting one start of the follow mode: the press may start
// the flight but not switch cameras as well.
INSTANTIATE_TEST_SUITE_P(
    Requests, VXGameManagerStartTest,
    ::testing::Values(StartCase{"SkipTwice", true, {"skip", "skip"}},
                      StartCase{"CameraDuringTheIntro", true, {"camera"}},
                      StartCase{"CameraThenSkip", true, {"camera", "skip"}},
                      StartCase{"SkipThenStartAgain", true, {"skip", "start"}},
                      StartCase{"DirectStartThenSkipAndStart", false, {"skip", "start"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VXGameManagerTest, AnAircraftAlreadyInTheSceneIsReplaced) {
  openMap(SCENES::SCENE_MAP_1);
  // Created after openMap() but before the first frame, so it is already in the scene when the
  // driver starts.
  eng::GameObject& stray = eng::GameObject::create("stray");
  stray.addComponent<VXAeromodelo>();
  frames(2);
  const auto planes = eng::findObjectsOfType<VXAeromodelo>(true);
  ASSERT_EQ(planes.size(), 1u);
  EXPECT_EQ(planes[0]->gameObject().name(), "sceneplane");
}

TEST_F(VXGameManagerTest, StoredMissionNoneBecomesFreeFlightAndIsStored) {
  VX_STATICS::lstScenes = {SCENES::MENU_SCENE, SCENES::SCENE_MAP_1, SCENES::SCENE_MAP_1};
  engine.settings().setInt("MISSION_SELECTED", 0);
  openMap(SCENES::SCENE_MAP_1);
  frames(1);
  EXPECT_EQ(driver->missionToLoad, MISSION::VXMission_FREE_FLIGHT);
  // The choice is written back, so the stored 0 has become 1. The default of -1 keeps a missing
  // entry from passing as the expected value.
  EXPECT_EQ(engine.settings().getInt("MISSION_SELECTED", -1), 1);
  EXPECT_EQ(placed("VXMission_FREE_FLIGHT"), 1);
}

// The test map overrides a stored mission: Ballon_1 is replaced by free flight, both in the driver
// and in the settings. The second half follows a crash through to the replacement aircraft.
TEST_F(VXGameManagerTest, TestMapFliesFreeWithCalibrationAndReloadsAfterACrash) {
  VX_STATICS::lstScenes = {SCENES::MENU_SCENE, SCENES::SCENE_MAP_TEST, SCENES::SCENE_MAP_TEST};
  engine.settings().setInt("MISSION_SELECTED", static_cast<int>(MISSION::VXMission_Ballon_1));
  openMap(SCENES::SCENE_MAP_TEST);
  frames(1);
  EXPECT_EQ(driver->missionToLoad, MISSION::VXMission_FREE_FLIGHT);
  EXPECT_EQ(engine.settings().getInt("MISSION_SELECTED", -1), 1);
  EXPECT_TRUE(canvas->painelCalibrationCanvas->activeSelf());
  ASSERT_TRUE(flying());

  // Kept as a Ref because the object is destroyed below: the reference then tests false, while a
  // raw pointer would go on looking valid.
  eng::Ref<VXAeromodelo> crashed = driver->aeromodelo;
  driver->reloadAircraft();
  frames(1);
  EXPECT_FALSE(crashed) << "the crashed aircraft is gone at the end of the frame";
  EXPECT_TRUE(eng::findObjectsOfType<VXAeromodelo>(true).empty());
  // The cast cuts off any fraction, so a quotient such as 99.99 from rounding would become 99; the
  // extra frame makes sure that the whole wait has passed.
  frames(static_cast<int>(VXGameManager::kReloadSeconds / kStep) + 1);
  ASSERT_TRUE(driver->aeromodelo);
  EXPECT_EQ(driver->aeromodelo->gameObject().name(), "sceneplane");
  EXPECT_EQ(follow->inits, 2) << "the active camera mode takes the new aircraft";
  EXPECT_EQ(placed("VXMission_FREE_FLIGHT"), 1) << "the layout is not placed again";
}

TEST_F(VXGameManagerTest, FinishCameraTakesOverFromTheGameCamera) {
  openMap(SCENES::SCENE_MAP_4);
  frames(1);
  // The mode may have been closed before this point, so the test compares with this count instead
  // of expecting exactly 1.
  const int closes = follow->closes;
  driver->startFinishGameCamera();
  EXPECT_EQ(follow->closes, closes + 1);
  EXPECT_EQ(finish->inits, 1);
}

// The end screens leave the HUD's camera key live; nothing switches away from the end camera.
TEST_F(VXGameManagerTest, TheCameraButtonLeavesTheFinishCameraAlone) {
  openMap(SCENES::SCENE_MAP_4);
  frames(1);
  driver->startFinishGameCamera();
  const int inits = follow->inits;
  cameras->nextCamera();
  EXPECT_EQ(follow->inits, inits);
  // The main camera hangs below the transform of the mode that holds it, so its parent shows that
  // the finish mode still has it. The unchanged count alone would not show that.
  EXPECT_TRUE(eng::Camera::main()->transform().isChildOf(finish->transform()));
}

TEST_F(VXGameManagerTest, MissingAircraftModelIsLoggedAndTheSessionGoesOn) {
  openMap(SCENES::SCENE_MAP_1);
  // Works because the driver reads the name when it starts, in the frames below.
  driver->planeToLoad = "nosuchplane";
  eng::log::Capture log;
  frames(2);
  EXPECT_FALSE(driver->aeromodelo);
  EXPECT_TRUE(log.contains("nosuchplane"));
  // The layout is placed even though there is no aircraft, so the mission still begins.
  EXPECT_EQ(placed("VXMission_FREE_FLIGHT"), 1);
}

}  // namespace
