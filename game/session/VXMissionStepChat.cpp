/*
 * Hands one message to the chat canvas and then follows the canvas's state. customBegin finds the
 * box, completes the message with its character's configuration and starts the typewriter.
 * customUpdate does nothing until the box reports WAITING_NEXT; from then on either the timer or a
 * pointer press leads to endLine.
 */
#include "game/session/VXMissionStepChat.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"

using CHAT_STATE = VXChatTypeWriter::CHAT_STATE;

void VXMissionStepChat::customBegin() {
  chatCanvas = eng::findObjectOfType<VXChatCanvas>();
  if (!chatCanvas) {
    // A line nobody can read must not hold the mission up forever.
    eng::log::warning("[VXMissionStepChat|customBegin] no chat box for " + gameObject().name());
    finishThisStep();
    return;
  }
  // Without a matching config the message keeps the characterConfig it already held.
  if (chatCanvas->character)
    if (const VXCharacterConfig* config = chatCanvas->character->getCharacterConfig(chatMessage.character))
      chatMessage.characterConfig = *config;
  if (chatCanvas->chatProgressBar) chatCanvas->chatProgressBar->setFillAmount(0);
  chatCanvas->StartTypewriter(chatMessage);
}

void VXMissionStepChat::customUpdate() {
  VXChatCanvas* box = chatCanvas.get();
  if (!box || box->chatState != CHAT_STATE::WAITING_NEXT) return;
  const bool voicePlaying = box->audioSource && box->audioSource->isPlaying();
  if (!waitForPlayerToContinue && !voicePlaying) {
    time += eng::Time::deltaTime();
    // Halfway through, at 0.75 s, the bar stands at 1 - 0.5 = 0.5.
    if (box->chatProgressBar) box->chatProgressBar->setFillAmount(1 - eng::math::clamp01(time / kAutoContinueSeconds));
    if (time > kAutoContinueSeconds) {
      endLine();
      // Leaving here keeps a press in the same frame from ending the line a second time.
      return;
    }
  }
  if (box->isMouseOver && primaryPointerWentDown()) endLine();
}

void VXMissionStepChat::endLine() {
  if (chatCanvas) chatCanvas->chatState = CHAT_STATE::NONE;
  finishThisStep();
}

bool VXMissionStepChat::primaryPointerWentDown() {
  if (eng::Input::getMouseButtonDown(0)) return true;
  // The touch counts only in the frame it begins, so a finger held down does not skip through
  // lines.
  return eng::Input::touchCount() > 0 && eng::Input::getTouch(0).phase == eng::TouchPhase::Began;
}
