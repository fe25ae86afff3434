/*
 * Drives audio sources through engine frames of 0.25 s and compares two views: the source's own
 * state and the voices the null backend was last given. Calls such as play() and stop() change the
 * source at once, while the voices follow in the audio step of the next frame, so a frame is run
 * before they are inspected. A source carries one clip with a position plus any number of
 * one-shots, each with a voice of its own. Times are checked against real time, pitch, pauses and
 * the object's lifecycle.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Behaviour.h"
#include "tests/engine/audio/AudioFixture.h"

namespace {

using balsa::test::AudioFixture;
using eng::AudioSource;

class AudioSourceTest : public AudioFixture {};

// ---- the clip's own playback ----

struct FlowCase {
  const char* name;
  float pitch;
  bool loop;
  int frames;  // of 0.25 s, through a 1 s clip
  bool playing;
  float time;
};

void PrintTo(const FlowCase& c, std::ostream* os) {
  *os << c.frames << " frames at pitch " << c.pitch << (c.loop ? ", looping" : "");
}

// AudioFixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class AudioSourceFlowTest : public AudioFixture, public ::testing::WithParamInterface<FlowCase> {};

// The position moves by 0.25 s times pitch per frame. A clip that reached its end is back at 0 and
// has no voice left, so the voice count follows the playing flag.
TEST_P(AudioSourceFlowTest, TimeAndEnd) {
  const FlowCase& c = GetParam();
  AudioSource& s = source(clip(1.0));
  s.setPitch(c.pitch);
  s.setLoop(c.loop);
  s.play();
  frames(c.frames);
  EXPECT_EQ(s.isPlaying(), c.playing);
  EXPECT_FLOAT_EQ(s.time(), c.time);
  EXPECT_EQ(voicesOf(s).size(), c.playing ? 1u : 0u);
}

// Five frames of a looping clip reach 1.25 s and wrap to 0.25. Negative pitch starts at the end:
// one frame at -1 gives 1 - 0.25 = 0.75, and three looping frames at -2 give 1 - 1.5 = -0.5, which
// wraps to 0.5. Zero pitch keeps playing without moving, so it never ends.
const FlowCase kFlowCases[] = {
    {"OneFrame", 1, false, 1, true, 0.25f},
    {"JustBeforeTheEnd", 1, false, 3, true, 0.75f},
    {"OneShotClipStopsAndRewindsAtItsEnd", 1, false, 4, false, 0},
    {"DoublePitchRunsTwiceAsFast", 2, false, 1, true, 0.5f},
    {"DoublePitchEndsInHalfTheTime", 2, false, 2, false, 0},
    {"HalfPitch", 0.5f, false, 3, true, 0.375f},
    {"LoopWrapsAround", 1, true, 5, true, 0.25f},
    {"LoopAtDoublePitch", 2, true, 3, true, 0.5f},
    {"ZeroPitchHoldsThePosition", 0, false, 8, true, 0},
    {"NegativePitchStartsAtTheEnd", -1, false, 1, true, 0.75f},
    {"NegativePitchEndsAtTheStart", -1, false, 4, false, 0},
    {"NegativePitchLoopWrapsToTheEnd", -2, true, 3, true, 0.5f},
};

INSTANTIATE_TEST_SUITE_P(Cases, AudioSourceFlowTest, ::testing::ValuesIn(kFlowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A time scale of 0 stops game time, yet two frames still move the clip by 0.5 s.
TEST_F(AudioSourceTest, TimeRunsOnRealTimeWhateverTheTimeScale) {
  AudioSource& s = source(clip(1.0));
  s.play();
  eng::Time::setTimeScale(0);
  frames(2);
  EXPECT_FLOAT_EQ(s.time(), 0.5f);
}

// Plays its source from its first update.
class PlayInUpdate : public eng::Behaviour {
 public:
  explicit PlayInUpdate(AudioSource& source) : source_(&source) {}
  void update() override {
    // The pointer is cleared after the first call, because play() on a playing source restarts it
    // and a later update would put the position back to 0.
    if (source_) source_->play();
    source_ = nullptr;
  }

 private:
  AudioSource* source_;
};

// play() is called from update(), in the middle of a frame. That frame's 0.25 s is not charged to
// the clip: the voice is already sounding, but the position is still 0 until the next frame.
TEST_F(AudioSourceTest, StartAskedDuringAFrameCountsFromTheNextOne) {
  AudioSource& s = source(clip(1.0));
  s.gameObject().addComponent<PlayInUpdate>(s);
  frames(1);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0);
  ASSERT_EQ(voicesOf(s).size(), 1u);
  EXPECT_TRUE(voicesOf(s)[0].playing);  // sounding from that frame's audio step on
  frames(1);
  EXPECT_FLOAT_EQ(s.time(), 0.25f);
}

// A paused source keeps its voice with `playing` off, so the backend can hold its place; a stopped
// one loses the voice.
TEST_F(AudioSourceTest, PauseHoldsAndUnpauseOrPlayResumes) {
  AudioSource& s = source(clip(1.0));
  s.play();
  frames(1);
  s.pause();
  frames(2);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0.25f);
  ASSERT_EQ(voicesOf(s).size(), 1u);
  EXPECT_FALSE(voicesOf(s)[0].playing);

  s.unPause();
  frames(1);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0.5f);

  // The position is 0.5 here. A restart would give 0.25 after the frame, a resume gives 0.75.
  s.pause();
  s.play();  // on a paused source: resumes where it was
  frames(1);
  EXPECT_FLOAT_EQ(s.time(), 0.75f);
}

TEST_F(AudioSourceTest, PlayWhilePlayingRestartsAndStopRewinds) {
  AudioSource& s = source(clip(1.0));
  s.play();
  frames(2);
  // The serial tells the backend that the position jumped. Time alone would be ambiguous, since a
  // voice that runs on also changes its time.
  const auto serial = voicesOf(s)[0].seekSerial;
  s.play();
  frames(1);
  EXPECT_FLOAT_EQ(s.time(), 0.25f);
  EXPECT_NE(voicesOf(s)[0].seekSerial, serial);  // the device is told to jump back

  // The source is at rest immediately, while its voice disappears with the next frame.
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0);
  frames(1);
  EXPECT_TRUE(voicesOf(s).empty());
}

// play() starts a stopped source from the position set beforehand: 0.5 + 0.25 = 0.75 s, which is
// sample 750 at 1000 Hz.
TEST_F(AudioSourceTest, TimeSetWhileStoppedIsWherePlayStarts) {
  AudioSource& s = source(clip(2.0));
  s.setTime(0.5f);
  s.play();
  frames(1);
  EXPECT_FLOAT_EQ(s.time(), 0.75f);
  EXPECT_EQ(s.timeSamples(), 750);
}

TEST_F(AudioSourceTest, SeekingWhilePlayingMovesTheVoice) {
  AudioSource& s = source(clip(2.0));
  s.play();
  frames(1);
  // Sample 1500 is 1.5 s; one more frame makes 1.75, and the backend's voice must agree with the
  // source.
  s.setTimeSamples(1500);
  frames(1);
  EXPECT_FLOAT_EQ(s.time(), 1.75f);
  EXPECT_DOUBLE_EQ(voicesOf(s)[0].time, 1.75);
}

// The upper limit is the clip's end itself: 5 s becomes 1 s, and sample 4000 becomes 1000.
TEST_F(AudioSourceTest, TimeIsClampedToTheClipAndIgnoredWithoutOne) {
  AudioSource& s = source(clip(1.0));
  s.setTime(5);
  EXPECT_FLOAT_EQ(s.time(), 1);
  s.setTime(-1);
  EXPECT_FLOAT_EQ(s.time(), 0);
  s.setTimeSamples(4000);
  EXPECT_EQ(s.timeSamples(), 1000);

  // With no clip there is no length to clamp to, so the position stays 0 and play() has nothing to
  // start.
  AudioSource& empty = source(nullptr, "Empty");
  empty.setTime(0.5f);
  empty.play();
  frames(1);
  EXPECT_FLOAT_EQ(empty.time(), 0);
  EXPECT_FALSE(empty.isPlaying());
}

TEST_F(AudioSourceTest, AnotherClipStopsAndRewinds) {
  AudioSource& s = source(clip(1.0));
  s.play();
  frames(1);
  // The old position would mean nothing in another clip, so the change stops the source at once,
  // before the next frame runs.
  s.setClip(clip(2.0, "other"));
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0);
}

// Each value lies outside its range and must land on the nearest limit: pitch -7 becomes -3 and 4
// becomes 3, priority 300 becomes 256. For the minimum distance just the lower limit of 0 is
// checked.
TEST_F(AudioSourceTest, SettersClampToTheirRanges) {
  AudioSource& s = source(clip(1.0));
  s.setVolume(1.5f);
  s.setPitch(-7);
  s.setSpatialBlend(2);
  s.setDopplerLevel(9);
  s.setPriority(300);
  s.setMinDistance(-1);
  EXPECT_FLOAT_EQ(s.volume(), 1);
  EXPECT_FLOAT_EQ(s.pitch(), -3);
  EXPECT_FLOAT_EQ(s.spatialBlend(), 1);
  EXPECT_FLOAT_EQ(s.dopplerLevel(), 5);
  EXPECT_EQ(s.priority(), 256);
  EXPECT_FLOAT_EQ(s.minDistance(), 0);
  s.setVolume(-1);
  s.setPitch(4);
  s.setDopplerLevel(-1);
  EXPECT_FLOAT_EQ(s.volume(), 0);
  EXPECT_FLOAT_EQ(s.pitch(), 3);
  EXPECT_FLOAT_EQ(s.dopplerLevel(), 0);
}

TEST_F(AudioSourceTest, PlayDelayedWaitsOutTheDelayInRealTime) {
  AudioSource& s = source(clip(1.0));
  // The first frame uses 0.25 s of the 0.375 s delay. The source counts as playing while it waits,
  // but its voice is silent.
  s.playDelayed(0.375f);
  EXPECT_TRUE(s.isPlaying());
  frames(1);
  EXPECT_FLOAT_EQ(s.time(), 0);
  ASSERT_EQ(voicesOf(s).size(), 1u);
  EXPECT_FALSE(voicesOf(s)[0].playing);
  frames(1);  // 0.125 s of delay left, then 0.125 s of sound
  EXPECT_FLOAT_EQ(s.time(), 0.125f);
  EXPECT_TRUE(voicesOf(s)[0].playing);
}

TEST_F(AudioSourceTest, MuteSilencesButTimeGoesOn) {
  AudioSource& s = source(clip(1.0));
  s.setVolume(0.8f);
  s.play();
  frames(1);
  EXPECT_FLOAT_EQ(voicesOf(s)[0].gain, 0.8f);
  // Muting sets the voice's gain to 0 and leaves the source's volume and position alone, so sound
  // would return further on in the clip, not where it went quiet.
  s.setMute(true);
  frames(1);
  EXPECT_FLOAT_EQ(voicesOf(s)[0].gain, 0);
  EXPECT_FLOAT_EQ(s.time(), 0.5f);
}

// ---- one-shots ----

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
  AudioSource& s = source(clip(2.0));
  s.setVolume(0.5f);
  s.setLoop(true);
  s.play();
  // A one-shot's gain is its own scale times the source's volume: 0.5 * 0.5 = 0.25. Without a
  // scale it is the volume alone, 0.5.
  s.playOneShot(clip(0.5, "click"), 0.5f);
  s.playOneShot(clip(1.0, "bang"));
  EXPECT_EQ(s.oneShotCount(), 2u);
  frames(1);
  // The clip's voice comes first and the one-shots follow in the order they were asked for. They
  // do not inherit the source's loop flag, and different keys let the backend tell them apart.
  std::vector<eng::AudioBackend::Voice> v = voicesOf(s);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_FALSE(v[0].oneShot);
  EXPECT_TRUE(v[1].oneShot);
  EXPECT_FALSE(v[1].loop);
  EXPECT_FLOAT_EQ(v[1].gain, 0.25f);
  EXPECT_FLOAT_EQ(v[2].gain, 0.5f);
  EXPECT_NE(v[1].key, v[2].key);

  // After 0.5 s the click has ended; two more frames reach 1 s and end the bang. The looping clip
  // goes on.
  frames(1);
  EXPECT_EQ(s.oneShotCount(), 1u);
  EXPECT_FLOAT_EQ(s.time(), 0.5f);  // the clip's own time is untouched
  frames(2);
  EXPECT_EQ(s.oneShotCount(), 0u);
  EXPECT_TRUE(s.isPlaying());
}

// With no clip set, the one-shot alone makes isPlaying() true, and stop() drops it as well.
TEST_F(AudioSourceTest, OneShotAloneCountsAsPlayingAndStopEndsIt) {
  AudioSource& s = source(nullptr);
  s.playOneShot(clip(1.0));
  EXPECT_TRUE(s.isPlaying());
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  frames(1);
  EXPECT_TRUE(voicesOf(s).empty());
}

TEST_F(AudioSourceTest, OneShotWithoutAClipWarns) {
  AudioSource& s = source(nullptr);
  eng::log::Capture log;
  s.playOneShot(nullptr);
  EXPECT_TRUE(log.contains(eng::log::Level::Warning, "without a clip"));
  EXPECT_FALSE(s.isPlaying());
}

// ---- global pause ----

TEST_F(AudioSourceTest, GlobalPauseHoldsSourcesThatDoNotIgnoreIt) {
  AudioSource& held = source(clip(1.0), "Held");
  AudioSource& free = source(clip(1.0), "Free");
  free.setIgnoreListenerPause(true);
  held.play();
  free.play();
  frames(1);
  // The pause is global and separate from each source's own state: the held source still reports
  // playing while its time stands at 0.25 and its voice is quiet. The other one advances by two
  // frames to 0.75.
  eng::AudioListener::setPause(true);
  frames(2);
  EXPECT_TRUE(held.isPlaying());  // paused by the listener, not by itself
  EXPECT_FLOAT_EQ(held.time(), 0.25f);
  EXPECT_FALSE(voicesOf(held)[0].playing);
  EXPECT_FLOAT_EQ(free.time(), 0.75f);
  EXPECT_TRUE(voicesOf(free)[0].playing);

  eng::AudioListener::setPause(false);
  frames(1);
  EXPECT_FLOAT_EQ(held.time(), 0.5f);
  EXPECT_TRUE(voicesOf(held)[0].playing);
}

// ---- lifecycle ----

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
  eng::GameObject& go = eng::GameObject::create("Music");
  // The object is inactive before the component is added, which leaves time to set the clip;
  // activation is then what starts playback. The fixture's source() turns play-on-awake off, so
  // the second source stays silent.
  go.setActive(false);
  auto& s = go.addComponent<AudioSource>();
  s.setClip(clip(1.0));
  EXPECT_FALSE(s.isPlaying());
  go.setActive(true);
  EXPECT_TRUE(s.isPlaying());

  AudioSource& quiet = source(clip(1.0), "Quiet");
  quiet.gameObject().setActive(false);
  quiet.gameObject().setActive(true);
  EXPECT_FALSE(quiet.isPlaying());
}

TEST_F(AudioSourceTest, DisablingHoldsAndEnablingResumes) {
  AudioSource& s = source(clip(1.0));
  s.setLoop(true);
  s.play();
  s.playOneShot(clip(1.0, "shot"));
  frames(1);
  // Deactivation keeps the clip's position and its voice, held, but forgets the one-shots.
  // Reactivation resumes at 0.25 even though play-on-awake is off, because the source was playing
  // before.
  s.gameObject().setActive(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.oneShotCount(), 0u);  // one-shots are dropped
  frames(2);
  EXPECT_FLOAT_EQ(s.time(), 0.25f);
  ASSERT_EQ(voicesOf(s).size(), 1u);
  EXPECT_FALSE(voicesOf(s)[0].playing);

  s.gameObject().setActive(true);
  EXPECT_TRUE(s.isPlaying());
  frames(1);
  EXPECT_FLOAT_EQ(s.time(), 0.5f);

  // stop() also works on a disabled source and clears the wish to resume, so enabling it again
  // starts nothing.
  s.setEnabled(false);
  s.stop();  // stopping a disabled source sticks
  s.setEnabled(true);
  EXPECT_FALSE(s.isPlaying());
}

// The clip has run out after two frames, so there is nothing to resume; enabling starts it anew
// because of play-on-awake.
TEST_F(AudioSourceTest, ReenablingAfterTheEndReplaysWithPlayOnAwake) {
  AudioSource& s = source(clip(0.5));
  s.setPlayOnAwake(true);
  s.play();
  frames(2);
  EXPECT_FALSE(s.isPlaying());
  s.setEnabled(false);
  s.setEnabled(true);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0);
}

// Both calls warn and name the object, here 'S', the fixture's default. The request is not
// remembered, so enabling the source later does not start it.
TEST_F(AudioSourceTest, PlayOnADisabledSourceWarnsAndDoesNothing) {
  AudioSource& s = source(clip(1.0));
  s.setEnabled(false);
  eng::log::Capture log;
  s.play();
  s.playOneShot(clip(1.0));
  EXPECT_EQ(log.count(eng::log::Level::Warning), 2);
  EXPECT_TRUE(log.contains("'S'"));
  s.setEnabled(true);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesNoVoice) {
  AudioSource& kept = source(clip(1.0), "Kept");
  AudioSource& gone = source(clip(1.0), "Gone");
  kept.play();
  gone.play();
  gone.playOneShot(clip(1.0));
  frames(1);
  ASSERT_EQ(backend().voices().size(), 3u);
  // The id is taken before destruction, because the reference must not be used once the object is
  // gone. Three voices, two of them from this source, then shrink to one.
  const auto goneId = gone.instanceId();
  eng::destroy(&gone.gameObject());
  frames(1);
  EXPECT_TRUE(backend().voicesOf(goneId).empty());
  EXPECT_EQ(backend().voices().size(), 1u);
}

TEST_F(AudioSourceTest, ClipDroppedByEveryoneElsePlaysToItsEnd) {
  std::shared_ptr<eng::AudioClip> c = clip(0.5);
  std::weak_ptr<eng::AudioClip> watch = c;
  AudioSource& s = source(c);
  s.play();
  // The source now holds the clip alone, and playback must keep it alive.
  c.reset();
  frames(1);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FALSE(watch.expired());
  frames(1);
  EXPECT_FALSE(s.isPlaying());
  // Ending does not release the clip, since the source could play it again. Clearing it drops the
  // source's hold, and the frame after it replaces the backend's voice list.
  s.setClip(nullptr);
  frames(1);
  EXPECT_TRUE(watch.expired());  // neither the source nor the backend's record holds it any more
}

}  // namespace
