#pragma once
// A component that plays sound: its own clip (play, pause, stop, loop, seek) and any number of
// one-shots on top, all placed in the world by its transform.
//
// Playback state belongs to the source and advances once per frame, in the audio system's
// end-of-frame step, by the frame's unscaled (real) length × pitch: the game's time scale does not
// slow it; the global listener pause holds it unless ignoreListenerPause is set. A clip that does not
// loop stops at its end (isPlaying turns false, time returns to 0). Both backends follow this state,
// so what a test reads on the null backend is what plays through a device.
//
// Timing: a start (play, unPause, resuming on enable) counts from the moment it is asked for. Asked
// during a frame, the clip begins sounding at that frame's audio step and advances from the next one;
// asked between frames, the next frame's whole length counts.
//
// Lifecycle: a source plays only while active and enabled; play() on a disabled one logs a warning
// and does nothing. Disabling it (or deactivating its object) holds its clip where it is and drops
// its one-shots; enabling it again resumes a clip that was playing, or else starts the clip from the
// beginning when playOnAwake is set. isPlaying reads false while disabled.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRolloffMode.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {

class AudioSource : public Component {
 public:
  static constexpr float kMaxPitch = 3;
  static constexpr float kMaxDopplerLevel = 5;
  static constexpr int kDefaultPriority = 128;  // 0 most important .. 256 least

  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Another clip (or none) stops the source's own clip and rewinds it; one-shots go on.
  void setClip(std::shared_ptr<AudioClip> clip);

  // Plays the clip from its present position: 0, or where setTime put it while stopped (the end,
  // when the pitch is negative and nothing was set). A playing source restarts from the beginning; a
  // paused one resumes. Without a clip nothing happens.
  void play();
  // As play(), with the clip silent for the first `seconds` of real time (isPlaying is true already).
  void playDelayed(float seconds);
  // Plays `clip` once on top of whatever plays, at volume × volumeScale (clamped to 0..1), with this
  // source's pitch and placement. It does not change clip(), time or loop.
  void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  // Stops the clip and every one-shot; the clip rewinds to 0.
  void stop();
  // Holds the clip and the one-shots where they are; unPause (or play) lets them go on.
  void pause();
  void unPause();

  // The clip or a one-shot is under way (a delayed start counts; so does the global pause), and the
  // source is not paused and is active and enabled.
  bool isPlaying() const;
  std::size_t oneShotCount() const { return oneShots_.size(); }

  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  void setVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void setPitch(float pitch);  // clamped to -3..3; 0 holds the position, negative plays backwards
  bool mute() const { return mute_; }
  void setMute(bool mute) { mute_ = mute; }  // silent, but time goes on

  // Seconds into the clip; 0 without one. Set: clamped to 0..length; ignored without a clip. While
  // playing or paused it seeks; while stopped it is where the next play() starts.
  float time() const { return static_cast<float>(time_); }
  void setTime(float seconds);
  // The same position in whole sample frames, 0..samples.
  int timeSamples() const;
  void setTimeSamples(int samples);

  // On by default: the clip starts whenever the source becomes enabled without a clip under way.
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }
  float spatialBlend() const { return spatialBlend_; }
  void setSpatialBlend(float blend);  // clamped to 0 (2D) .. 1 (3D)
  float minDistance() const { return minDistance_; }
  void setMinDistance(float distance);  // at least 0
  float maxDistance() const { return maxDistance_; }
  void setMaxDistance(float distance);  // at least 0
  AudioRolloffMode rolloffMode() const { return rolloffMode_; }
  void setRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }
  float dopplerLevel() const { return dopplerLevel_; }
  void setDopplerLevel(float level);  // clamped to 0..5
  // Kept for the game's data; voices are not limited by it.
  int priority() const { return priority_; }
  void setPriority(int priority);  // clamped to 0..256
  bool ignoreListenerPause() const { return ignoreListenerPause_; }
  void setIgnoreListenerPause(bool ignore) { ignoreListenerPause_ = ignore; }

  // World units per second of real time, estimated from the transform's movement between audio steps
  // (0 until the source has been seen twice since it was last enabled).
  const Vector3& velocity() const { return velocity_; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class AudioSystem;

  struct OneShot {
    std::uint64_t key;
    std::shared_ptr<AudioClip> clip;
    double time;
    float volumeScale;
    long startFrame;
  };

  // One audio step of `seconds` of real time, in frame `frame`.
  void advance(double seconds, long frame, bool listenerPaused);
  void trackMotion(double seconds);
  bool held(bool listenerPaused) const;
  double startTime(const AudioClip& clip) const;
  bool canStart(const char* what) const;
  void markStarted();

  std::shared_ptr<AudioClip> clip_;
  bool playing_ = false;  // the clip is under way (possibly held)
  bool paused_ = false;   // pause() in force, over the clip and the one-shots
  double time_ = 0;       // seconds into clip_
  double delay_ = 0;      // real seconds left before the clip sounds
  long startFrame_ = -1;  // frame in which the clip last started or resumed
  std::uint64_t seekSerial_ = 0;
  std::uint64_t key_;
  std::vector<OneShot> oneShots_;

  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  bool mute_ = false;
  bool playOnAwake_ = true;
  float spatialBlend_ = 0;
  float minDistance_ = 1;
  float maxDistance_ = 500;
  AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
  float dopplerLevel_ = 1;
  int priority_ = kDefaultPriority;
  bool ignoreListenerPause_ = false;

  bool registered_ = false;
  bool hasLastPosition_ = false;
  Vector3 lastPosition_;
  Vector3 velocity_;
};

}  // namespace eng
