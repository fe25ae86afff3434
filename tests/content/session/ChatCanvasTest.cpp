/*
 * Builds the chat box from its prefab and checks its wiring, a voiced line on screen, pointer
 * presses on and off the box, and the voice continuing after the box hides. The tests start a line
 * with StartTypewriter and run a frame before they read the result, because the box updates during
 * frames. Pointer changes are queued on the input system and take effect in the next frame. The
 * flag that silences the aircraft is a static shared with the rest of the game, so it is reset
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "content/session/ChatCanvas.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/session/VXCharacter.h"
#include "game/session/VXChatCanvas.h"
#include "game/shell/VX_STATICS.h"

namespace {

using CHARACTER = VXCharacterConfig::CHARACTER;
using CHAT_STATE = VXChatTypeWriter::CHAT_STATE;

class ChatCanvasPrefabTest : public ::testing::Test {
 protected:
  // The audio system and the prefab must be in place before instantiate(). A missing prefab or
  // component leaves chat null, which is why the tests begin by asserting it.
  ChatCanvasPrefabTest() {
    VX_STATICS::resetToDefaults();
    eng::Screen::setResolution(1920, 1080);
    eng::AudioSystem::Options audio;
    audio.backend = eng::AudioSystem::Backend::Null;
    eng::AudioSystem::install(engine, audio);
    content::registerChatCanvas(engine.resources());
    root = eng::instantiate(content::kChatCanvas);
    chat = root ? root->getComponent<VXChatCanvas>() : nullptr;
    frame();
  }
  ~ChatCanvasPrefabTest() override { VX_STATICS::resetToDefaults(); }

  void frame() { engine.frame(1.0 / 60); }
  // Queues the change and runs one frame, so the caller can check its effect at once.
  void post(std::function<void(eng::InputSystem&)> change) {
    eng::Input::system().post(std::move(change));
    frame();
  }

  eng::Engine engine;
  // Neither pointer owns anything: the objects belong to the engine's scene.
  eng::GameObject* root = nullptr;
  VXChatCanvas* chat = nullptr;
};

TEST_F(ChatCanvasPrefabTest, EveryPartOfTheBoxIsWiredAndStartsHidden) {
  ASSERT_NE(chat, nullptr);
  ASSERT_TRUE(chat->content && chat->uiCharacterName && chat->uiText && chat->avatarImage && chat->talkWavesRect &&
              chat->chatEnd && chat->chatProgressBar && chat->character && chat->audioSource);
  EXPECT_FALSE(chat->content->activeSelf());
  EXPECT_FALSE(chat->chatEnd->activeSelf());
  EXPECT_EQ(chat->chatProgressBar->fillAmount(), 0);
  EXPECT_NE(root->getComponent<eng::CanvasGroup>(), nullptr);  // what the HUD's pause fades

  // The voice outlives the hidden box, so it must not sit under it.
  EXPECT_EQ(&chat->audioSource->gameObject(), root);
  EXPECT_FALSE(chat->audioSource->playOnAwake());
  // Zero means plain 2D sound, so the voice does not fade with distance from the camera.
  EXPECT_EQ(chat->audioSource->spatialBlend(), 0);

  const VXCharacter& cast = *chat->character;
  // Collects portrait addresses: two characters sharing one picture would leave fewer than four.
  std::set<const eng::Sprite*> portraits;
  for (CHARACTER who :
       {CHARACTER::AviatorAlex, CHARACTER::StardustAurora, CHARACTER::SkyCaptainScott, CHARACTER::WingmanWalt}) {
    const VXCharacterConfig* config = cast.getCharacterConfig(who);
    ASSERT_NE(config, nullptr) << static_cast<int>(who);
    EXPECT_FALSE(config->characterName.empty());
    ASSERT_NE(config->avatarFoto, nullptr);
    portraits.insert(config->avatarFoto.get());
  }
  EXPECT_EQ(portraits.size(), 4u);
  EXPECT_EQ(cast.getCharacterConfig(CHARACTER::SkyCaptainScott)->characterName, "Sky Captain Scott");
}

TEST_F(ChatCanvasPrefabTest, AVoicedLineShowsItsSpeakerAndATapOnTheBoxIsSeenAsItGoesDown) {
  ASSERT_NE(chat, nullptr);
  VXChatMessage line(CHARACTER::StardustAurora, "Fly through the <b>red</b> ring");
  // 2000 samples at 1000 Hz last 2 s, far longer than the few frames run here.
  line.audioClip = eng::AudioClip::create("ring", 2000, 1, 1000);
  chat->StartTypewriter(line);
  frame();
  EXPECT_TRUE(chat->content->activeInHierarchy());
  EXPECT_TRUE(chat->chatEnd->activeInHierarchy());
  EXPECT_EQ(chat->chatState, CHAT_STATE::WAITING_NEXT);
  EXPECT_EQ(chat->uiCharacterName->text(), "Stardust Aurora");
  // The visible text leaves out the bold tags, and after one frame it is already complete.
  EXPECT_EQ(chat->uiText->visibleText(), "Fly through the red ring");
  EXPECT_EQ(chat->avatarImage->sprite(), line.characterConfig->avatarFoto);
  EXPECT_TRUE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO);
  EXPECT_LT(chat->talkWavesRect->anchoredPosition().x, VXChatTypeWriter::kTalkWavesStartX);

  const auto at = eng::EventSystem::current().locateElement("ChatBox");
  ASSERT_TRUE(at.has_value());
  EXPECT_FALSE(chat->isMouseOver);
  const eng::Vector2 p = *at;
  post([p](eng::InputSystem& in) { in.setPointer(1, eng::PointerAction::Down, p); });
  EXPECT_TRUE(chat->isMouseOver);
  post([p](eng::InputSystem& in) { in.setPointer(1, eng::PointerAction::Up, p); });
  EXPECT_FALSE(chat->isMouseOver);  // a lifted finger leaves the box

  // Keeps the same x but moves to a height off the box, so only the position decides that this
  // press is not seen.
  const eng::Vector2 below{p.x, 100};
  post([below](eng::InputSystem& in) { in.setPointer(1, eng::PointerAction::Down, below); });
  EXPECT_FALSE(chat->isMouseOver);
}

TEST_F(ChatCanvasPrefabTest, TheBoxHidesWhenTheLineIsOverAndTheVoiceGoesOn) {
  ASSERT_NE(chat, nullptr);
  VXChatMessage line(CHARACTER::WingmanWalt, "Good luck");
  line.audioClip = eng::AudioClip::create("luck", 3000, 1, 1000);
  chat->StartTypewriter(line);
  frame();
  // Ends the line by setting its state directly, without waiting for the 3 s clip, so the voice is
  // still playing when the box hides.
  chat->chatState = CHAT_STATE::NONE;
  frame();
  EXPECT_FALSE(chat->content->activeSelf());
  EXPECT_FALSE(chat->chatEnd->activeSelf());
  EXPECT_TRUE(chat->audioSource->isPlaying());
  // Hiding the box does not release the flag: the aircraft stays silenced while the voice plays.
  EXPECT_TRUE(VX_STATICS::SUPRESS_AIRCRAFT_AUDIO);
}

}  // namespace
