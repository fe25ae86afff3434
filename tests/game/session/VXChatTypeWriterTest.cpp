/*
 * Plays chat lines through the box frame by frame: a message goes to StartTypewriter, frames are
 * run, and the tests read back state, label, speaker, voice and waves. The text side goes from
 * TYPING to WAITING_NEXT in one frame, and NONE, set from outside, closes the box in the next
 * frame. The voice runs on its own clock and outlasts the text. VX_STATICS::SUPRESS_AIRCRAFT_AUDIO
 * follows the voice from the frame step, so the tests run a frame after a stop before they expect
 * it cleared.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "game/session/VXChatTypeWriter.h"
#include "tests/game/session/ChatBoxFixture.h"

namespace {

using balsa::test::voiceClip;
using CHARACTER = VXCharacterConfig::CHARACTER;
using CHAT_STATE = VXChatTypeWriter::CHAT_STATE;

// The base machinery alone, counting the state hooks.
class PlainTypeWriter : public VXChatTypeWriter {
 public:
  // A hook runs once for each frame that starts in its state, so these counts measure frames: one
  // typing frame, then one waiting frame after another.
  int nones = 0, typings = 0, waitings = 0;
  void customNone() override { ++nones; }
  void customTyping() override { ++typings; }
  void customWaiting() override { ++waitings; }
};

// Gives the message a speaker as well as a text. A message built without this has no
// characterConfig and takes the box's error path.
VXChatMessage lineFrom(CHARACTER who, const std::string& name, const std::string& text) {
  VXChatMessage message(who, text);
  VXCharacterConfig config;
  config.character = who;
  config.characterName = name;
  config.avatarFoto = eng::Sprite::create(nullptr, name + "-portrait");
  message.characterConfig = config;
  return message;
}

class ChatTypeWriterTest : public balsa::test::ChatBoxFixture<PlainTypeWriter> {};

struct RevealCase {
  const char* label;
  const char* text;
  int characters;       // code points of the text as written, tags included
  const char* reading;  // what the label reads with tags removed
};

class ChatRevealTest : public ChatTypeWriterTest, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(ChatRevealTest, TheWholeLineAppearsOnTheFirstFrameAndStays) {
  const RevealCase& c = GetParam();
  // Leftover text goes in first, so that the empty label after StartTypewriter proves it was
  // cleared.
  text->setText("the line before");
  VXChatMessage line = lineFrom(CHARACTER::StardustAurora, "Stardust Aurora", c.text);
  box->StartTypewriter(line);

  // Before the first frame the box is open and names the speaker, but the text is still held back
  // for the typing step.
  EXPECT_EQ(box->chatState, CHAT_STATE::TYPING);
  EXPECT_EQ(text->text(), "");
  EXPECT_EQ(box->charIndex, 0);
  EXPECT_EQ(name->text(), "Stardust Aurora");
  EXPECT_TRUE(content->activeSelf());

  frames(1);
  EXPECT_EQ(box->chatState, CHAT_STATE::WAITING_NEXT);
  EXPECT_EQ(text->text(), c.text);
  EXPECT_EQ(text->visibleText(), c.reading);
  EXPECT_EQ(box->charIndex, c.characters);
  EXPECT_EQ(box->typings, 1);

  // Forty more frames must all count as waiting. A second typing step would raise typings above 1.
  frames(40);
  EXPECT_EQ(box->chatState, CHAT_STATE::WAITING_NEXT);
  EXPECT_EQ(text->text(), c.text);
  EXPECT_EQ(box->typings, 1);
  EXPECT_EQ(box->waitings, 40);
  EXPECT_EQ(box->nones, 0);
}

// Counts are in code points with tags included. "Pull <b>up</b> now" is 11 visible characters plus
// 7 of markup, 18 in all; the accented line is 11 code points but one byte longer in UTF-8, so
// counting bytes would fail.
INSTANTIATE_TEST_SUITE_P(Lines, ChatRevealTest,
                         ::testing::Values(RevealCase{"Empty", "", 0, ""},
                                           RevealCase{"Plain", "Take off!", 9, "Take off!"},
                                           RevealCase{"RichText", "Pull <b>up</b> now", 18, "Pull up now"},
                                           RevealCase{"Colour", "<color=#ff0000>Mayday</color>", 29, "Mayday"},
                                           RevealCase{"Accents", "Olá, piloto", 11, "Olá, piloto"}),
                         [](const ::testing::TestParamInfo<RevealCase>& info) {
                           // The label becomes part of the test name, so it must be unique and
                           // hold only letters and digits.
                           return std::string(info.param.label);
                         });

TEST_F(ChatTypeWriterTest, ALineShowsItsSpeakerAndClearsTheLastOnesHoverAndSpeedWhichStaysInRange) {
  VXChatMessage line = lineFrom(CHARACTER::WingmanWalt, "Wingman Walt", "Follow me");
  // Hover and speed are made dirty before the line starts, so the checks below show a reset and
  // not the initial values.
  box->onMouseEnterEvent();
  box->speedMultiplier = 6;
  box->StartTypewriter(line);
  EXPECT_FALSE(box->isMouseOver);
  EXPECT_EQ(box->speedMultiplier, 1);
  EXPECT_EQ(avatar->sprite(), line.characterConfig->avatarFoto);
  EXPECT_EQ(box->fullText, "Follow me");

  // The multiplier is held between 1 and 10 when a frame runs: 25 comes back as 10 and 0.5 as 1.
  box->speedMultiplier = 25;
  frames(1);
  EXPECT_EQ(box->speedMultiplier, 10);
  box->speedMultiplier = 0.5f;
  frames(1);
  EXPECT_EQ(box->speedMultiplier, 1);
}

TEST_F(ChatTypeWriterTest, ALineWithoutASpeakerIsShownNamelessAndLogged) {
  eng::log::Capture log;
  // Built directly and not through lineFrom, so characterConfig stays unset. The box logs an error
  // and blanks name and portrait, yet still shows the text.
  VXChatMessage line(CHARACTER::SkyCaptainScott, "Who said that?");
  name->setText("Old name");
  box->StartTypewriter(line);
  frames(1);
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "[VXChatTypeWriter|StartTypewriter]"));
  EXPECT_EQ(name->text(), "");
  EXPECT_EQ(avatar->sprite(), nullptr);
  EXPECT_EQ(text->text(), "Who said that?");
  EXPECT_EQ(box->chatState, CHAT_STATE::WAITING_NEXT);
}

TEST_F(ChatTypeWriterTest, NoneHidesTheBoxOnTheNextFrame) {
  VXChatMessage line = lineFrom(CHARACTER::AviatorAlex, "Aviator Alex", "Done");
  box->StartTypewriter(line);
  frames(2);
  box->chatState = CHAT_STATE::NONE;  // what the mission's chat step does at the end of a line
  // Assigning the state closes nothing by itself; the content stays active until a frame acts on
  // it.
  EXPECT_TRUE(content->activeSelf());
  frames(1);
  EXPECT_FALSE(content->activeSelf());
  EXPECT_EQ(box->nones, 1);
}

TEST_F(ChatTypeWriterTest, AThreeSecondVoiceSilencesTheAircraftAndScrollsTheWavesAcross) {
  VXChatMessage line = lineFrom(CHARACTER::AviatorAlex, "Aviator Alex", "Watch your speed");
  line.audioClip = voiceClip(3);
  voice->setVolume(0.2f);  // the voice always speaks at full volume
  box->StartTypewriter(line);
  EXPECT_EQ(waves->anchoredPosition3D(), eng::Vector3(250, 12, 3));  // x restarts, y and z kept
  EXPECT_EQ(box->audioLenght, 3);
  EXPECT_TRUE(voice->isPlaying());

  runFor(1);
  EXPECT_TRUE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO);
  // The speed is 1000 divided by the clip length, here 333.33. The strip itself covers 750 units
  // in the three seconds, from 250 through 0 to -500.
  EXPECT_NEAR(box->speedWaves, 1000.0f / 3, 1e-3f);
  EXPECT_NEAR(waves->anchoredPosition().x, 0, 1e-3f);  // 250 units per second
  runFor(2);
  // The clip ends in the audio step, after the box has had its turn in that frame, so the flag
  // falls one frame later.
  EXPECT_TRUE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO);
  EXPECT_NEAR(waves->anchoredPosition().x, -500, 1e-3f);
  EXPECT_FLOAT_EQ(voice->volume(), 1);

  frames(1);  // the clip ended in the last frame's audio step
  EXPECT_FALSE(voice->isPlaying());
  EXPECT_FALSE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO);
  EXPECT_NEAR(waves->anchoredPosition().x, -500 - 250 * balsa::test::kChatFrame, 1e-3f);  // last speed kept
  EXPECT_EQ(waves->anchoredPosition3D().y, 12);
}

TEST_F(ChatTypeWriterTest, ASilentLineLeavesTheWavesAndTheAircraftSoundsAlone) {
  VXChatMessage line = lineFrom(CHARACTER::AviatorAlex, "Aviator Alex", "No voice here");
  box->StartTypewriter(line);
  runFor(2);
  // Without a clip the strip is not sent back to x = 250; it keeps the place it had.
  EXPECT_EQ(waves->anchoredPosition3D(), eng::Vector3(-40, 12, 3));
  EXPECT_FALSE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO);
  EXPECT_EQ(text->text(), "No voice here");
}

TEST_F(ChatTypeWriterTest, ANewLineStopsTheVoiceStillPlaying) {
  VXChatMessage first = lineFrom(CHARACTER::AviatorAlex, "Aviator Alex", "First");
  // The first clip is the longer one, so a length or clip left over from it would still hold the
  // flag when the second ends.
  first.audioClip = voiceClip(4, "first");
  box->StartTypewriter(first);
  runFor(1);
  // Shows that the voice is really under way, so that the zero time further down means a restart.
  ASSERT_NEAR(voice->time(), 1, 1e-3f);

  VXChatMessage second = lineFrom(CHARACTER::AviatorAlex, "Aviator Alex", "Second");
  second.audioClip = voiceClip(2, "second");
  box->StartTypewriter(second);
  EXPECT_EQ(voice->clip(), second.audioClip);
  EXPECT_EQ(voice->time(), 0);
  EXPECT_EQ(box->audioLenght, 2);
  runFor(2);
  EXPECT_TRUE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO);
  frames(1);
  EXPECT_FALSE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO);  // the second clip's 2 s, not the first's 4

  // A line without a clip brings no replacement for the old voice, so the voice has to be stopped
  // explicitly.
  box->StartTypewriter(first);
  runFor(1);
  VXChatMessage silent = lineFrom(CHARACTER::AviatorAlex, "Aviator Alex", "Quiet now");
  box->StartTypewriter(silent);
  EXPECT_FALSE(voice->isPlaying());
  frames(1);
  EXPECT_FALSE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO);
}

TEST_F(ChatTypeWriterTest, TheVoiceOutlivesTheBoxBeingHidden) {
  VXChatMessage line = lineFrom(CHARACTER::AviatorAlex, "Aviator Alex", "Keep listening");
  line.audioClip = voiceClip(2);
  box->StartTypewriter(line);
  frames(2);
  box->chatState = CHAT_STATE::NONE;
  // The second frame covers the box while it stays hidden, not just the frame that closes it.
  frames(2);
  EXPECT_FALSE(content->activeSelf());
  EXPECT_TRUE(voice->isPlaying());
  EXPECT_TRUE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO);
}

TEST_F(ChatTypeWriterTest, SpeedingAndSkippingShowTheLineAndStopTheVoice) {
  VXChatMessage line = lineFrom(CHARACTER::AviatorAlex, "Aviator Alex", "Throttle <i>down</i>");
  line.audioClip = voiceClip(3);

  box->StartTypewriter(line);
  // Speeding fills the label and stops the voice at once but leaves the state at TYPING; the next
  // frame moves it on.
  box->onSpeedChat();
  EXPECT_EQ(text->text(), "Throttle <i>down</i>");
  EXPECT_EQ(box->charIndex, 20);
  EXPECT_FALSE(voice->isPlaying());
  EXPECT_EQ(box->chatState, CHAT_STATE::TYPING);
  frames(1);
  EXPECT_FALSE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO);
  EXPECT_EQ(box->chatState, CHAT_STATE::WAITING_NEXT);

  box->StartTypewriter(line);
  // Skipping sets WAITING_NEXT itself, so no typing step follows and typings keeps the 1 from the
  // speeded line above.
  box->onSkip();
  EXPECT_EQ(box->chatState, CHAT_STATE::WAITING_NEXT);
  EXPECT_FALSE(voice->isPlaying());
  frames(1);
  EXPECT_EQ(box->typings, 1);  // the skipped line never typed
  EXPECT_EQ(text->text(), "Throttle <i>down</i>");
}

TEST_F(ChatTypeWriterTest, AVoicePlayedWithoutALineTakesItsLengthFromTheClip) {
  // With no line started and the length at zero, the frame step has to find the length itself.
  box->audioLenght = 0;
  voice->setClip(voiceClip(0.5));
  voice->play();
  frames(1);
  EXPECT_EQ(box->audioLenght, 0.5f);  // taken from the clip the source plays
  EXPECT_NEAR(box->speedWaves, 2000, 1e-2f);
  EXPECT_TRUE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO);

  voice->stop();
  voice->setClip(nullptr);
  // Back to zero, so that the 0.5 from the first half cannot hide the fallback. With no clip to
  // measure, 0.1 s is used, which keeps 1000 / length finite at 10000.
  box->audioLenght = 0;
  voice->playOneShot(voiceClip(1));  // sounding, but the source holds no clip to measure
  frames(1);
  EXPECT_FLOAT_EQ(box->audioLenght, 0.1f);
  EXPECT_NEAR(box->speedWaves, 10000, 0.5f);
  EXPECT_TRUE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO);
}

}  // namespace
