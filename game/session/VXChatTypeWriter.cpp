/*
 * Drives the chat box as a small state machine. StartTypewriter loads a line and enters TYPING;
 * the next lateUpdate shows the whole text and moves on to WAITING_NEXT, and NONE keeps the box
 * hidden. Whatever the state, lateUpdate then follows the voice, which sets the speed of the talk
 * waves and the shared flag that suppresses the aircraft's audio.
 */
#include "game/session/VXChatTypeWriter.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/shell/VX_STATICS.h"

namespace {

// Length taken for a voice whose clip reports none, so the waves' speed stays finite.
constexpr float kFallbackVoiceLength = 0.1f;
constexpr float kMinSpeedMultiplier = 1;
constexpr float kMaxSpeedMultiplier = 10;

}  // namespace

void VXChatTypeWriter::StartTypewriter(VXChatMessage& chatMessage) {
  fullText = chatMessage.text;
  charIndex = 0;
  // Points into the message, so it is used only during this call; without a speaker the name is
  // blanked and the portrait cleared, so the previous speaker's do not linger.
  const VXCharacterConfig* speaker = chatMessage.characterConfig ? &*chatMessage.characterConfig : nullptr;
  if (!speaker)
    eng::log::error("[VXChatTypeWriter|StartTypewriter] No character configuration for character " +
                    std::to_string(static_cast<int>(chatMessage.character)) + "; the line is shown without a speaker.");
  if (eng::Text* name = uiCharacterName.get()) name->setText(speaker ? speaker->characterName : std::string());
  if (eng::Text* text = uiText.get()) text->setText({});
  timer = 0;
  chatState = CHAT_STATE::TYPING;
  if (eng::GameObject* box = content.get()) box->setActive(true);
  isMouseOver = false;
  speedMultiplier = 1;
  if (eng::Image* avatar = avatarImage.get()) avatar->setSprite(speaker ? speaker->avatarFoto : nullptr);
  // Comes before the return for silent lines, so the previous line's voice does not run on under
  // the new text.
  stopVoice();
  if (!chatMessage.audioClip) return;
  if (eng::RectTransform* waves = talkWavesRect.get()) {
    eng::Vector3 at = waves->anchoredPosition3D();
    at.x = kTalkWavesStartX;
    waves->setAnchoredPosition3D(at);
  }
  if (eng::AudioSource* voice = audioSource.get()) {
    voice->setClip(chatMessage.audioClip);
    voice->play();
  }
  audioLenght = static_cast<float>(chatMessage.audioClip->length());
  if (eng::Text* text = uiText.get()) text->gameObject().setActive(true);
}

void VXChatTypeWriter::typeWriterEnd() { chatState = CHAT_STATE::WAITING_NEXT; }

void VXChatTypeWriter::lateUpdate() {
  speedMultiplier = std::clamp(speedMultiplier, kMinSpeedMultiplier, kMaxSpeedMultiplier);
  switch (chatState) {
    case CHAT_STATE::WAITING_NEXT:
      customWaiting();
      break;
    case CHAT_STATE::TYPING:
      typeWriter();
      // Still runs in the frame in which typeWriter has ended the line, because the case was
      // chosen beforehand; customWaiting starts with the next frame.
      customTyping();
      break;
    case CHAT_STATE::NONE:
      if (eng::GameObject* box = content.get()) box->setActive(false);
      customNone();
      break;
  }
  // Kept outside the switch so that the audio flag is also cleared while the box is hidden.
  updateVoice();
  scrollTalkWaves();
}

void VXChatTypeWriter::onSpeedChat() {
  // The state is left alone: a line still in TYPING is ended by the next lateUpdate, which finds
  // charIndex already at the end.
  showFullText();
  stopVoice();
}

void VXChatTypeWriter::onSkip() {
  onSpeedChat();
  // Ends the line at once through the virtual call, so a derived box's end step runs without
  // waiting for the next frame.
  typeWriterEnd();
}

void VXChatTypeWriter::typeWriter() {
  // False for an empty line or one already completed by onSpeedChat; the line is ended either way.
  if (charIndex < fullTextLength()) showFullText();
  typeWriterEnd();
}

void VXChatTypeWriter::updateVoice() {
  eng::AudioSource* voice = audioSource.get();
  if (!voice || !voice->isPlaying()) {
    // Cleared in each frame without a playing voice, so the flag falls by itself when a clip runs
    // out or is stopped.
    VX_STATICS::SUPRESS_AIRCRAFT_AUDIO = false;
    return;
  }
  float length = audioLenght;
  // A zero length from the line's clip is asked for again from the source's own clip, and if that
  // is no better the fallback is used and stored.
  if (length == 0) length = voice->clip() ? static_cast<float>(voice->clip()->length()) : 0;
  if (length <= 0) length = kFallbackVoiceLength;
  audioLenght = length;
  voice->setVolume(1);
  // Inverse to the length, so the waves cover the same way for any clip: 5 s gives speed 200,
  // moved at 0.75 * 200 = 150 units per second, or 750 over the clip.
  speedWaves = 1000 / length;
  VX_STATICS::SUPRESS_AIRCRAFT_AUDIO = true;
}

// Runs in every state and keeps the last speed after a clip ends; a voiced line moves the waves back
// to the start, a silent one leaves them where they are.
void VXChatTypeWriter::scrollTalkWaves() {
  eng::RectTransform* waves = talkWavesRect.get();
  if (!waves) return;
  eng::Vector3 at = waves->anchoredPosition3D();
  at.x -= 0.75f * speedWaves * eng::Time::deltaTime();
  waves->setAnchoredPosition3D(at);
}

void VXChatTypeWriter::showFullText() {
  charIndex = fullTextLength();
  if (eng::Text* text = uiText.get()) text->setText(fullText);
}

void VXChatTypeWriter::stopVoice() {
  if (eng::AudioSource* voice = audioSource.get()) voice->stop();
}

// Counts decoded characters rather than bytes, so an accented letter stored in two bytes counts
// once; charIndex must use the same unit.
int VXChatTypeWriter::fullTextLength() const { return static_cast<int>(eng::RichText::decodeUtf8(fullText).size()); }
