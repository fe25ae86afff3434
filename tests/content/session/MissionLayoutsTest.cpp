/*
 * Checks that mission layouts written as JSON turn into prefabs that play as intended, from
 * registration down to the last step of a flight. The tests register layouts in an engine's
 * resources, place one by its mission name and step simulated time, then read the runner's current
 * step, the shared checkpoint count and the objects in the scene. Registration must come before
 * placing, and the count and the time scale are global state that the fixture puts back. Faulty
 * files are fed in from a temporary folder to pin down the error text, and a balloon is popped on
 * its own to follow its scrap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/StreamingAsset.h"
#include "content/missions/ChatVoice.h"
#include "content/missions/MissionLayouts.h"
#include "content/missions/MissionTargets.h"
#include "content/aircraft/AircraftLayers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/session/VXMissionItemSpawn.h"
#include "content/session/ChatCanvas.h"
#include "content/session/MissionScreens.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"
#include "game/session/VXChatCanvas.h"
#include "game/session/VXMissionController.h"
#include "game/session/VXMissionInfo.h"
#include "game/session/VXMissionStepChat.h"
#include "game/session/VXMissionStepCheckCheckpoint.h"
#include "game/session/VXMissionStepSpawnObjectAt.h"
#include "game/session/VXMissionTrigger.h"
#include "game/session/VXUIMissionComplete.h"
#include "game/session/VXUITimeTrial.h"
#include "game/shell/VX_STATICS.h"
#include "tests/support/TempDir.h"

namespace {

using CATEGORY = VX_STATICS::MISSION_CATEGORY_TYPE;

// Holds one engine per test. GoogleTest builds a new fixture object for each test, so resources
// start without layouts; the constructor registers the screens and the chat canvas but no layouts,
// which lets the bad-file tests count registrations from zero.
class MissionLayoutsTest : public ::testing::Test {
 protected:
  MissionLayoutsTest() {
    VX_STATICS::resetToDefaults();
    eng::Screen::setResolution(1920, 1080);
    eng::AudioSystem::Options audio;
    audio.backend = eng::AudioSystem::Backend::Null;
    eng::AudioSystem::install(engine, audio);
    registerScreens();
  }
  // The statics and the time scale outlive the engine. The balloon mission ends with the time
  // scale at 0, and a later test in the same process would stand still if it were not set back to
  // 1.
  ~MissionLayoutsTest() override {
    VX_STATICS::resetToDefaults();
    eng::Time::setTimeScale(1);
  }
  void registerScreens() {
    content::registerMissionScreens(engine.resources());
    content::registerChatCanvas(engine.resources());
  }
  // Steps the engine in frames of 0.05 s, 20 to the second. The added 0.5 rounds to the nearest
  // whole frame instead of cutting down: 5.5 s gives 110 frames and 0.1 s gives 2.
  void runFor(double seconds) { engine.runFrames(static_cast<int>(seconds * 20 + 0.5), 0.05); }

  // The chain as the runner will follow it from its first step.
  static std::vector<std::string> chain(const VXMissionController& runner) {
    std::vector<std::string> names;
    // Without an explicit first step, the first one found among the children starts the chain;
    // true lets the search find inactive steps too.
    const VXMissionStep* s = runner.executeFirst ? runner.executeFirst.get()
                                                 : runner.getComponentInChildren<VXMissionStep>(true);
    // The cap of 50 ends the walk when steps link back in a circle, so such a layout fails the
    // comparison of names instead of hanging the test.
    for (; s && names.size() < 50; s = s->nextStep.get()) names.push_back(s->gameObject().name());
    return names;
  }

  // Built before the constructor's body, which installs audio into it, and destroyed after the
  // destructor's body has run.
  eng::Engine engine;
};

// What a shipped layout must hold as soon as it is placed. The target count covers only the
// triggers present at that moment: VXMission_Aerobatics_0 lists 2, because its steps arcC and arcD
// add two more during the flight.
struct LayoutCase {
  const char* name;
  CATEGORY category;
  int targets;
  std::vector<std::string> chain;
};

class ShippedLayoutTest : public MissionLayoutsTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ShippedLayoutTest, IsRegisteredUnderItsMissionNameWithItsChain) {
  const LayoutCase& c = GetParam();
  // Capturing starts before registration, so the two error counts below cover reading the files as
  // well as placing the layout.
  eng::log::Capture log;
  EXPECT_EQ(content::registerMissionLayouts(engine.resources()), 42);
  EXPECT_EQ(log.count(eng::log::Level::Error), 0);
  eng::GameObject* layout = VX_STATICS::instantiateAtZero(c.name);
  ASSERT_NE(layout, nullptr);
  auto* info = layout->getComponent<VXMissionInfo>();
  auto* runner = layout->getComponent<VXMissionController>();
  ASSERT_TRUE(info && runner);
  EXPECT_EQ(eng::text::enumName(info->missionPrefab), c.name);
  EXPECT_EQ(info->category, c.category);
  // Inactive triggers are counted too, so a target that is hidden at the start still has to be in
  // the expected number.
  EXPECT_EQ(static_cast<int>(layout->getComponentsInChildren<VXMissionTrigger>(true).size()), c.targets);
  EXPECT_EQ(chain(*runner), c.chain);
  EXPECT_EQ(log.count(eng::log::Level::Error), 0) << "every template a step places exists";
}

// The mission name doubles as the test's name suffix, so it must be unique in this list and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Shipped, ShippedLayoutTest,
    ::testing::Values(
        LayoutCase{"VXMission_Tutorial", CATEGORY::NONE, 0,
                   {"welcome", "throttle", "rolling", "climb", "clock", "fly", "clockDone", "done", "free"}},
        LayoutCase{"VXMission_Ballon_0", CATEGORY::BALLONS, 5, {"hud", "intro", "pop", "praise", "complete"}},
        LayoutCase{"VXMission_Stunt_0", CATEGORY::STUNT, 0, {"hud", "intro", "loops", "praise", "complete"}},
        LayoutCase{"VXMission_Aerobatics_0", CATEGORY::AEROBATICS, 2,
                   {"hud", "intro", "firstPair", "more", "arcC", "arcD", "secondPair", "complete"}},
        LayoutCase{"VXMission_RingChase_0", CATEGORY::RING_CHASE, 5, {"hud", "intro", "rings", "praise", "complete"}},
        LayoutCase{"VXMission_FREE_FLIGHT", CATEGORY::NONE, 0, {"hud", "fly"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionLayoutsTest, TheBalloonMissionRunsFromTheFirstLineToTheCompletionScreen) {
  ASSERT_EQ(content::registerMissionLayouts(engine.resources()), 42);
  eng::GameObject* chat = eng::instantiate(content::kChatCanvas);
  ASSERT_NE(chat, nullptr);
  // A leftover count, as from an earlier flight. Placing the layout must clear it, or 9 would
  // already be more than the 5 balloons this mission waits for.
  VX_STATICS::MISSION_CHECKPOINT_AMOUNT = 9;
  eng::GameObject* layout = VX_STATICS::instantiateAtZero("VXMission_Ballon_0");
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(VX_STATICS::MISSION_CHECKPOINT_AMOUNT, 0);
  auto* runner = layout->getComponent<VXMissionController>();
  // Covers the wait before the runner starts. The half second after it takes the runner past the
  // hud step and into the first chat line.
  runFor(5.5);
  ASSERT_TRUE(runner->started);
  runFor(0.5);
  ASSERT_NE(runner->step.get(), nullptr);
  EXPECT_EQ(runner->step->gameObject().name(), "intro");
  EXPECT_EQ(chat->getComponent<VXChatCanvas>()->uiCharacterName->text(), "Wingman Walt");
  const auto* line = runner->step->getComponent<VXMissionStepChat>();
  ASSERT_NE(line, nullptr);
  ASSERT_TRUE(line->chatMessage.audioClip) << "the line speaks";
  EXPECT_TRUE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO) << "the voice mutes the aircraft";
  // The pause of 1.5 s leaves half a second for the runner to move on to the next step.
  runFor(line->chatMessage.audioClip->length() + 2);  // a line ends 1.5 s after its voice
  EXPECT_EQ(runner->step->gameObject().name(), "pop");
  EXPECT_FALSE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO);

  // No frame runs between the kills and the check below, so killMe itself has to raise the count,
  // by one for each of the five balloons.
  for (VXMissionTrigger* balloon : layout->getComponentsInChildren<VXMissionTrigger>()) balloon->killMe();
  EXPECT_EQ(VX_STATICS::MISSION_CHECKPOINT_AMOUNT, 5);
  runFor(1);
  EXPECT_EQ(runner->step->gameObject().name(), "praise");
  // The praise line's own voice length is not read here, so the longest permitted voice stands in
  // for it; a shorter voice just leaves the runner waiting on the last step.
  runFor(content::kChatVoiceLongest + 2);  // its voice, 1.5 s more, a breath
  EXPECT_EQ(runner->step->gameObject().name(), "complete");
  EXPECT_NE(eng::findObjectOfType<VXUIMissionComplete>(), nullptr);
  EXPECT_EQ(eng::Time::timeScale(), 0) << "the completion screen stops the game";
}

// Every line of every shipped layout has a voice of its own: longer lines speak longer, up to the
// longest a line may take; the same line sounds the same each time the layout is placed.
TEST_F(MissionLayoutsTest, EveryChatLineSpeaksForAsLongAsItsText) {
  ASSERT_EQ(content::registerMissionLayouts(engine.resources()), 42);
  int lines = 0;
  for (MISSION mission : eng::text::enumValues<MISSION>()) {
    if (mission == MISSION::NONE) continue;
    SCOPED_TRACE(eng::text::enumName(mission));
    const auto model = engine.resources().loadPrefab(eng::text::enumName(mission));
    ASSERT_TRUE(model);
    // Two separate builds of the same model. Both stay in scope through the loop, because the step
    // pointers below point into them.
    const auto first = model->build(), second = model->build();
    const auto again = second->getComponentsInChildren<VXMissionStepChat>(true);
    const auto steps = first->getComponentsInChildren<VXMissionStepChat>(true);
    ASSERT_EQ(steps.size(), again.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const VXChatMessage& m = steps[i]->chatMessage;
      ASSERT_TRUE(m.audioClip) << m.text;
      EXPECT_EQ(m.audioClip, again[i]->chatMessage.audioClip) << "made once per layout";
      const double seconds = m.audioClip->length();
      EXPECT_LE(seconds, content::kChatVoiceLongest + 0.01) << m.text;
      // The floor is 0.02 s per byte of text, so a line of 50 plain characters must speak for more
      // than one second. Together with the upper limit above, this also bounds how long a shipped
      // line can be: beyond about kChatVoiceLongest / 0.02 bytes, no voice could meet both checks.
      EXPECT_GT(seconds, 0.02 * static_cast<double>(m.text.size())) << m.text;
      ++lines;
    }
  }
  // Guards against the loop passing because it found hardly any lines to check.
  EXPECT_GT(lines, 100);
  // Text made of punctuation alone gives no voice at all, so callers of chatVoice have to expect
  // null.
  EXPECT_EQ(content::chatVoice(VXCharacterConfig::CHARACTER::AviatorAlex, "...!", "Silence"), nullptr);
  const auto shortLine = content::chatVoice(VXCharacterConfig::CHARACTER::AviatorAlex, "Go!", "Short");
  const auto longLine = content::chatVoice(VXCharacterConfig::CHARACTER::AviatorAlex,
                                           "Climb out gently, then turn back over the field.", "Long");
  ASSERT_TRUE(shortLine && longLine);
  EXPECT_LT(shortLine->length(), longLine->length());
}

// A ring chase without its own countdown carries a time-trial clock that runs from the flight's start;
// layouts that give none carry no clock.
TEST_F(MissionLayoutsTest, TheFirstRingChaseRunsItsTimeTrialClockFromThePlacing) {
  ASSERT_EQ(content::registerMissionLayouts(engine.resources()), 42);
  eng::GameObject* ballons = VX_STATICS::instantiateAtZero("VXMission_Ballon_0");
  ASSERT_NE(ballons, nullptr);
  // The search includes inactive objects, so null means there is no clock in the layout, not
  // merely a hidden one.
  EXPECT_EQ(ballons->getComponentInChildren<VXUITimeTrial>(true), nullptr);
  eng::GameObject* layout = VX_STATICS::instantiateAtZero("VXMission_RingChase_0");
  ASSERT_NE(layout, nullptr);
  auto* clock = layout->getComponentInChildren<VXUITimeTrial>();
  ASSERT_NE(clock, nullptr);
  EXPECT_TRUE(clock->startTimer);
  ASSERT_TRUE(clock->textTime);
  EXPECT_EQ(clock->textTime->text(), "1:30");
  runFor(31);
  // Plain subtraction of 31 from 90 would give 59, but the reading expected is 0:58, so a change
  // to the clock's rounding or to the frame step can show up here.
  EXPECT_EQ(clock->textTime->text(), "0:58");
  // By now 101 s have passed on a 90 s clock: it must stop at zero and not run into negative time.
  runFor(70);
  EXPECT_EQ(clock->textTime->text(), "0:00");
}

TEST_F(MissionLayoutsTest, TheArchRunPutsTwoMoreArchesAtItsMarkers) {
  ASSERT_EQ(content::registerMissionLayouts(engine.resources()), 42);
  eng::instantiate(content::kChatCanvas);
  eng::GameObject* layout = VX_STATICS::instantiateAtZero("VXMission_Aerobatics_0");
  ASSERT_NE(layout, nullptr);
  runFor(5.5);
  // Sets the count by hand instead of flying through the first two arches, so that pair stays
  // standing.
  VX_STATICS::MISSION_CHECKPOINT_AMOUNT = 2;
  // The rest of the first line, the check, the second line, the two placings.
  runFor(2 * content::kChatVoiceLongest + 4);
  EXPECT_EQ(layout->getComponent<VXMissionController>()->step->gameObject().name(), "secondPair");
  std::vector<eng::GameObject*> arches;
  // The exact template name singles out the arches placed by steps; the pair that came with the
  // layout is still in the scene and must not be counted.
  for (VXMissionTrigger* t : eng::findObjectsOfType<VXMissionTrigger>())
    if (t->gameObject().name() == "MISSION_TARGET_ARC") arches.push_back(&t->gameObject());
  ASSERT_EQ(arches.size(), 2u);
  // The indices rely on the search returning arcC's arch before arcD's. The size check above has
  // to be an ASSERT, since these lines read both elements.
  EXPECT_EQ(arches[0]->transform().position(), (eng::Vector3{80, 0, 100}));
  EXPECT_EQ(arches[1]->transform().position(), (eng::Vector3{120, 0, 260}));
}

// One faulty file and a fragment of the message it must cause. The text is matched as a substring,
// so it can stop partway through a list of accepted values, but the part it quotes must keep its
// wording and order.
struct BadFile {
  const char* name;
  const char* json;
  const char* problem;  // in the error line
};

class BadLayoutTest : public MissionLayoutsTest, public ::testing::WithParamInterface<BadFile> {};

// A valid layout with a single step. It is the healthy neighbour in each bad-file test and, under
// a second file name, also the faulty file of the SameMissionTwice case.
constexpr const char* kGood =
    R"({"mission": "VXMission_Ballon_3", "category": "BALLONS", "steps": [{"type": "FreeFlight"}]})";

TEST_P(BadLayoutTest, IsSkippedWithAnErrorNamingTheFileWhileTheOthersRegister) {
  const BadFile& c = GetParam();
  balsa::test::TempDir folder;
  // The name sorts before bad.json on purpose of the duplicate case: the good file has to be
  // registered first for the error to fall on bad.json.
  balsa::test::writeFile(folder / "a_good.json", kGood);
  balsa::test::writeFile(folder / "bad.json", c.json);
  // A file that is not JSON by its extension must be passed over silently; an error about it would
  // break the count of exactly one at the end.
  balsa::test::writeFile(folder / "notes.txt", "not a layout");
  eng::log::Capture log;
  EXPECT_EQ(content::registerMissionLayouts(engine.resources(), folder.path()), 1);
  EXPECT_TRUE(engine.resources().hasPrefab("VXMission_Ballon_3"));
  // The file is reported under missions/ even though it was read from a temporary folder.
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "missions/bad.json")) << c.name;
  EXPECT_TRUE(log.contains(eng::log::Level::Error, c.problem)) << c.name;
  EXPECT_EQ(log.count(eng::log::Level::Error), 1);
}

// Each entry must cause exactly one error, so it should break one rule only. The numeric cases
// probe the limits before any narrowing: 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits
// and pass for a valid count if it were converted before the range check.
INSTANTIATE_TEST_SUITE_P(
    Files, BadLayoutTest,
    ::testing::Values(
        BadFile{"NotJson", R"({"mission": "VXMission_Ballon_1", )", "not valid JSON"},
        BadFile{"UnknownMission", R"({"mission": "VXMission_Ballon_77", "steps": [{"type": "FreeFlight"}]})",
                "VXMission_Ballon_77: field mission is \"VXMission_Ballon_77\", not one of the"},
        BadFile{"NoSteps", R"({"mission": "VXMission_Ballon_1", "steps": []})", "VXMission_Ballon_1: field steps holds 0 entries, not 1 to 1000"},
        BadFile{"UnknownStepType", R"({"mission": "VXMission_Ballon_1", "steps": [{"type": "Hover"}]})",
                "field steps[0].type is \"Hover\", not one of FreeFlight, InstantiatePrefab"},
        BadFile{"PlacingNothing", R"({"mission": "VXMission_Ballon_1", "steps": [{"type": "Timer"}]})",
                "field steps[0].prefab is missing"},
        BadFile{"DanglingNext",
                R"({"mission": "VXMission_Ballon_1", "steps": [{"id": "a", "type": "FreeFlight", "next": "b"}]})",
                "goes on to \"b\", which does not exist"},
        BadFile{"TwiceTheSameId",
                R"({"mission": "VXMission_Ballon_1", "steps": [{"id": "a", "type": "FreeFlight"},
                    {"id": "a", "type": "FreeFlight"}]})",
                "field steps[1].id is \"a\", used twice"},
        BadFile{"BadPosition",
                R"({"mission": "VXMission_Ballon_1", "targets": [{"kind": "BALLON", "position": [1, 2]}],
                    "steps": [{"type": "FreeFlight"}]})",
                "field targets[0].position holds 2 numbers, not 3"},
        BadFile{"UnknownCharacter",
                R"({"mission": "VXMission_Ballon_1", "steps": [{"type": "Chat", "character": "Bob", "text": "Hi"}]})",
                "field steps[0].character is \"Bob\", not one of AviatorAlex"},
        BadFile{"AnHourOfWaiting",
                R"({"mission": "VXMission_Ballon_1", "timeToStart": 1e9, "steps": [{"type": "FreeFlight"}]})",
                "VXMission_Ballon_1: field timeToStart is 1000000000, outside 0 to 3600"},
        BadFile{"NegativeCount",
                R"({"mission": "VXMission_Ballon_1", "steps": [{"type": "CheckCheckpoint", "qtde": -1}]})",
                "field steps[0].qtde is -1, outside 0 to 10000"},
        BadFile{"CountBeyondAWholeNumber",
                R"({"mission": "VXMission_Ballon_1", "steps": [{"type": "CheckCheckpoint", "qtde": 4294967297}]})",
                "field steps[0].qtde is 4294967297, outside 0 to 10000"},
        BadFile{"TargetFarAway",
                R"({"mission": "VXMission_Ballon_1", "targets": [{"kind": "ARC", "position": [0, 1e12, 0]}],
                    "steps": [{"type": "FreeFlight"}]})",
                "field targets[0].position[1] is 1000000000000, outside -50000 to 50000"},
        BadFile{"NegativeTimeTrial",
                R"({"mission": "VXMission_Ballon_1", "timeTrial": -5, "steps": [{"type": "FreeFlight"}]})",
                "field timeTrial is -5, outside 1 to 3600"},
        BadFile{"TimeTrialAsText",
                R"({"mission": "VXMission_Ballon_1", "timeTrial": "90", "steps": [{"type": "FreeFlight"}]})",
                "field timeTrial must be a number"},
        BadFile{"SameMissionTwice", kGood, "VXMission_Ballon_3 is already registered"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionLayoutsTest, AMissingFolderIsLoggedAndRegistersNothing) {
  eng::log::Capture log;
  EXPECT_EQ(content::registerMissionLayouts(engine.resources(), "/nonexistent/missions"), 0);
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "cannot list"));
}

}  // namespace

namespace {

// A popped balloon lets a scrap of itself go: it hangs where the balloon was for the item's three
// seconds, then falls to the ground and stays there; the aircraft's layer never meets it.
TEST_F(MissionLayoutsTest, APoppedBalloonDropsAScrapToTheGround) {
  content::registerMissionTargets(engine.resources());
  eng::GameObject& ground = eng::GameObject::create("Ground");
  ground.addComponent<eng::BoxCollider>().setSize({200, 1, 200});
  // The box is 1 high and centred at -0.5, so its upper face lies at height 0, the level the final
  // checks are measured against.
  ground.transform().setPosition({0, -0.5f, 0});
  eng::GameObject* balloon = eng::instantiate("MISSION_TARGET_BALLON");
  ASSERT_NE(balloon, nullptr);
  balloon->transform().setPosition({0, 30, 0});
  runFor(0.1);
  balloon->getComponent<VXMissionTrigger>()->killMe();
  runFor(0.1);
  eng::GameObject* scrap = eng::GameObject::find("Scrap");
  ASSERT_NE(scrap, nullptr);
  ASSERT_NE(scrap->getComponent<VXMissionItemSpawn>(), nullptr);
  EXPECT_EQ(scrap->transform().parent(), nullptr) << "released into the world";
  EXPECT_TRUE(scrap->activeSelf());
  // About 2.6 s after the pop, still inside the three seconds of hanging. The 8 s that follow
  // bring it to about 10.6 s, which leaves some 7.6 s to fall 30 units and settle.
  runFor(2.5);
  EXPECT_NEAR(scrap->transform().position().y, 30, 0.01f) << "it hangs for the item's three seconds";
  runFor(8);
  EXPECT_LT(scrap->transform().position().y, 2) << "then it falls";
  EXPECT_GT(scrap->transform().position().y, -0.5f) << "onto the ground, not through it";
  // Reads the layer matrix directly, so no aircraft has to be built and flown into the scrap.
  EXPECT_TRUE(eng::Physics::getIgnoreLayerCollision(content::kDebrisLayer, content::AircraftLayers::kAircraft));
}

}  // namespace
