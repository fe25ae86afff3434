#pragma once
// The chat box's machinery under the concrete box: shows a line with its speaker, runs the state
// cycle NONE -> TYPING -> WAITING_NEXT (the mission's chat step sets NONE again when the line is
// over), plays the line's voice through the inherited audio source and scrolls the talk-wave graphic.
//
// The whole line appears on the first frame after it starts: TYPING lasts exactly one frame.
//
// While the box is active it owns VX_STATICS::SUPRESS_AIRCRAFT_AUDIO: every frame, after the state
// step, the flag is set while the voice plays and cleared otherwise. The voice plays independently of
// the states; only onSpeedChat, onSkip and a new line stop it. The audio source must therefore not sit
// under `content`, which is hidden in NONE.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/session/VXChatMessage.h"
#include "game/shell/VXChatCanvasInterface.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

class VXChatTypeWriter : public VXChatCanvasInterface {
 public:
  enum class CHAT_STATE : std::int32_t {
    NONE = 0,
    TYPING = 1,
    WAITING_NEXT = 2,
  };

  // Anchored x (canvas units) the talk waves restart from with every voiced line, and how far they
  // travel left over one whole clip.
  static constexpr float kTalkWavesStartX = 250;
  static constexpr float kTalkWavesTravel = 750;

  eng::Ref<eng::Text> uiCharacterName;
  eng::Ref<eng::Text> uiText;
  std::string fullText;
  float timer = 0;            // typing clock, seconds
  int charIndex = 0;          // characters (code points, tags included) shown so far
  float speedMultiplier = 1;  // typing speed factor, kept within 1..10
  eng::Ref<eng::GameObject> content;
  eng::Ref<eng::Image> avatarImage;
  eng::Ref<eng::RectTransform> talkWavesRect;
  float audioLenght = 0;  // seconds of the present voice clip (spelled this way)
  float speedWaves = 0;   // talk-wave speed factor: 1000 / clip length
  CHAT_STATE chatState = CHAT_STATE::NONE;
  bool isMouseOver = false;

  // Shows a new line: speaker, empty text, TYPING, the box shown; stops any voice still playing and
  // starts the line's own.
  virtual void StartTypewriter(VXChatMessage& chatMessage);
  // The line is fully shown: WAITING_NEXT.
  virtual void typeWriterEnd();
  // Called every frame in the state of the same name.
  virtual void customNone() {}
  virtual void customTyping() {}
  virtual void customWaiting() {}

  void lateUpdate() override;

  // Bound to the box's pointer-enter and pointer-exit events.
  void onMouseEnterEvent() { isMouseOver = true; }
  void onMouseExitEvent() { isMouseOver = false; }
  // For buttons: the whole line at once and the voice stopped; onSkip also ends the typing.
  void onSpeedChat();
  void onSkip();

  std::string typeName() const override { return "VXChatTypeWriter"; }

 protected:
  VXChatTypeWriter() = default;

 private:
  void typeWriter();
  void updateVoice();
  void scrollTalkWaves();
  void showFullText();
  void stopVoice();
  int fullTextLength() const;
};
