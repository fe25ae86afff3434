/*
 * Runs a chat mission step against a live chat box and checks how one spoken line starts, how a
 * tap ends it and how it ends by itself. The fixture gives the box a progress bar and a cast of
 * one character, then makes a runner and a step; each test tunes the step, calls begin with the
 * runner and lets frames pass. Results are read from the step's state or finish(), from the box's
 * state and from the bar. The clip and the wait flag are set before begin, since the line starts
 * inside that call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/session/VXChatCanvas.h"
#include "game/session/VXMissionController.h"
#include "game/session/VXMissionStepChat.h"
#include "tests/game/session/ChatBoxFixture.h"

namespace {

using balsa::test::kChatFrame;
using balsa::test::voiceClip;
using CHARACTER = VXCharacterConfig::CHARACTER;
using CHAT_STATE = VXChatTypeWriter::CHAT_STATE;
using STATE = VXMissionStep::STATE;

class ChatStepTest : public balsa::test::ChatBoxFixture<VXChatCanvas> {
 protected:
  ChatStepTest() {
    progress = &contentRect->addChild("Progress").gameObject().addComponent<eng::Image>();
    box->chatProgressBar = *progress;
    // The cast holds the speaker used by chatMessage below; the first test expects begin to fill
    // characterConfig with this entry.
    auto& cast = box->gameObject().addComponent<VXCharacter>();
    VXCharacterConfig scott;
    scott.character = CHARACTER::SkyCaptainScott;
    scott.characterName = "Sky Captain Scott";
    cast.lstCharacters.push_back(scott);
    box->character = cast;
    runner = &eng::GameObject::create("Mission").addComponent<VXMissionController>();
    chat = &eng::GameObject::create("Chat").addComponent<VXMissionStepChat>();
    chat->chatMessage = VXChatMessage(CHARACTER::SkyCaptainScott, "Follow the rings");
  }
  // A tap leaves its release queued with no frame run for it, so a test could end with the button
  // still held; this clears it.
  ~ChatStepTest() override { eng::Input::system().releaseAll(); }

  // Posts the press and runs the one frame that sees it. The release is only queued and takes
  // effect in a later frame, so the caller can check what the press alone did.
  void tap() {
    eng::Input::system().post([](eng::InputSystem& s) { s.setMouseButton(0, true); });
    frames(1);
    eng::Input::system().post([](eng::InputSystem& s) { s.setMouseButton(0, false); });
  }

  eng::Image* progress = nullptr;
  VXMissionController* runner = nullptr;
  VXMissionStepChat* chat = nullptr;
};

TEST_F(ChatStepTest, BeginsTheLineWithItsSpeakerAndAnEmptyBar) {
  // A fill other than 0 first, so that the 0 expected below proves that begin reset the bar.
  progress->setFillAmount(0.7f);
  chat->begin(*runner);
  EXPECT_EQ(chat->chatCanvas.get(), box);
  ASSERT_TRUE(chat->chatMessage.characterConfig);
  EXPECT_EQ(chat->chatMessage.characterConfig->characterName, "Sky Captain Scott");
  EXPECT_EQ(progress->fillAmount(), 0);
  EXPECT_EQ(box->chatState, CHAT_STATE::TYPING);
}

TEST_F(ChatStepTest, WithoutATapItEndsOneAndAHalfSecondsAfterAFourSecondVoice) {
  chat->waitForPlayerToContinue = false;
  chat->chatMessage.audioClip = voiceClip(4);
  chat->begin(*runner);
  runFor(4);
  EXPECT_EQ(chat->stepState, STATE::RUNNING);
  EXPECT_EQ(progress->fillAmount(), 0) << "the bar waits for the voice";
  runFor(0.75);
  // Half of the 1.5 s after the voice has passed: 0.75 / 1.5 = 0.5. The tolerance is the fill
  // gained in one frame, plus rounding.
  EXPECT_NEAR(progress->fillAmount(), 0.5, kChatFrame / 1.5 + 1e-5);
  runFor(0.75);
  EXPECT_EQ(chat->stepState, STATE::RUNNING) << "1.5 s exactly is not yet more than 1.5 s";
  frames(1);
  EXPECT_EQ(chat->stepState, STATE::FINISHED);
  EXPECT_EQ(box->chatState, CHAT_STATE::NONE);
  EXPECT_FALSE(chat->gameObject().activeSelf());
}

// `ends` is what finish() must return both right after the tap and 3 s later.
struct TapCase {
  const char* name;
  bool waitForPlayerToContinue;
  bool pointerOverBox;
  bool ends;
};

class ChatTapTest : public ChatStepTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ChatTapTest, APrimaryPointerDownOnTheBoxEndsTheLineAtOnce) {
  const TapCase& c = GetParam();
  chat->waitForPlayerToContinue = c.waitForPlayerToContinue;
  chat->chatMessage.audioClip = voiceClip(4);
  chat->begin(*runner);
  frames(2);
  // The hover is announced by calling the handler directly; the tap itself carries no position.
  if (c.pointerOverBox) box->onMouseEnterEvent();
  tap();
  EXPECT_EQ(chat->finish(), c.ends);
  runFor(3);
  EXPECT_EQ(chat->finish(), c.ends) << "the voice still plays, so nothing else ends it";
}

INSTANTIATE_TEST_SUITE_P(Taps, ChatTapTest,
                         ::testing::Values(TapCase{"OnTheBox", true, true, true},
                                           TapCase{"OnTheBoxDuringTheVoice", false, true, true},
                                           TapCase{"Elsewhere", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// No clip is set and waitForPlayerToContinue keeps its default, so after 10 s the typed line rests
// in WAITING_NEXT.
TEST_F(ChatStepTest, ALineThatWaitsForThePlayerNeverEndsByItself) {
  chat->begin(*runner);
  runFor(10);
  EXPECT_EQ(chat->stepState, STATE::RUNNING);
  EXPECT_EQ(box->chatState, CHAT_STATE::WAITING_NEXT);
}

TEST_F(ChatStepTest, WithoutAChatBoxTheLineIsSkipped) {
  // Switching the box's object off is enough for it to count as absent. The step must be finished
  // when begin returns, with no frame run, so a missing box can't stall the mission.
  box->gameObject().setActive(false);
  chat->begin(*runner);
  EXPECT_EQ(chat->stepState, STATE::FINISHED);
}

}  // namespace
