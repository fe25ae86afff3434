#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "game/session/VXChatCanvas.h"
#include "tests/game/session/ChatBoxFixture.h"

namespace {

using balsa::test::kChatFrame;
using balsa::test::voiceClip;
using CHARACTER = VXCharacterConfig::CHARACTER;
using CHAT_STATE = VXChatTypeWriter::CHAT_STATE;

// How a mission's chat step drives the box: it starts the line, and while the box waits it ends the
// line 1.5 s after the voice when the player need not tap, or at once on a tap on the box.
class ChatLine : public eng::Behaviour {
 public:
  VXChatCanvas* canvas = nullptr;
  VXChatMessage message;
  bool waitForPlayerToContinue = true;
  float time = 0;
  bool tapped = false;  // the primary pointer went down in this frame
  bool finished = false;

  void begin() {
    canvas->chatProgressBar->setFillAmount(0);
    canvas->StartTypewriter(message);
  }
  void update() override {
    const bool tap = std::exchange(tapped, false);
    if (finished || canvas->chatState != CHAT_STATE::WAITING_NEXT) return;
    if (!waitForPlayerToContinue && !canvas->audioSource->isPlaying()) {
      time += eng::Time::deltaTime();
      canvas->chatProgressBar->setFillAmount(1 - eng::math::clamp01(time / 1.5f));
      if (time > 1.5f) finish();
    }
    if (!finished && canvas->isMouseOver && tap) finish();
  }

 private:
  void finish() {
    canvas->chatState = CHAT_STATE::NONE;
    finished = true;
  }
};

class ChatCanvasTest : public balsa::test::ChatBoxFixture<VXChatCanvas> {
 protected:
  ChatCanvasTest() {
    eng::GameObject& marker = contentRect->addChild("ChatEnd").gameObject();
    marker.setActive(false);
    box->chatEnd = marker;
    chatEnd = &marker;
    progress = &contentRect->addChild("Progress").gameObject().addComponent<eng::Image>();
    box->chatProgressBar = *progress;

    cast = &box->gameObject().addComponent<VXCharacter>();
    box->character = *cast;
    for (auto [who, shown] :
         {std::pair{CHARACTER::AviatorAlex, "Aviator Alex"}, std::pair{CHARACTER::StardustAurora, "Stardust Aurora"},
          std::pair{CHARACTER::AviatorAlex, "Second Alex"}}) {
      VXCharacterConfig config;
      config.character = who;
      config.characterName = shown;
      config.avatarFoto = eng::Sprite::create(nullptr, std::string(shown) + "-portrait");
      cast->lstCharacters.push_back(config);
    }
    line = &box->gameObject().addComponent<ChatLine>();
    line->canvas = box;
  }

  eng::GameObject* chatEnd = nullptr;
  eng::Image* progress = nullptr;
  VXCharacter* cast = nullptr;
  ChatLine* line = nullptr;
};

TEST_F(ChatCanvasTest, TheCastGivesTheFirstEntryOfACharacterOrNone) {
  ASSERT_NE(cast->getCharacterConfig(CHARACTER::AviatorAlex), nullptr);
  EXPECT_EQ(cast->getCharacterConfig(CHARACTER::AviatorAlex)->characterName, "Aviator Alex");
  EXPECT_EQ(cast->getCharacterConfig(CHARACTER::StardustAurora)->characterName, "Stardust Aurora");
  EXPECT_EQ(cast->getCharacterConfig(CHARACTER::WingmanWalt), nullptr);
}

TEST_F(ChatCanvasTest, TheContinueMarkerAppearsOnceTheLineIsShownAndGoesWithTheBox) {
  line->message = VXChatMessage(CHARACTER::StardustAurora, "Nice landing");
  line->begin();
  EXPECT_EQ(name->text(), "Stardust Aurora");  // looked up in the cast
  EXPECT_EQ(avatar->sprite(), cast->lstCharacters[1].avatarFoto);
  EXPECT_FALSE(chatEnd->activeSelf());
  frames(1);
  EXPECT_TRUE(chatEnd->activeSelf());
  EXPECT_TRUE(content->activeInHierarchy());

  box->StartTypewriter(line->message);  // a new line hides the marker again until it is shown
  EXPECT_FALSE(chatEnd->activeSelf());
  frames(1);
  EXPECT_TRUE(chatEnd->activeSelf());

  box->chatState = CHAT_STATE::NONE;
  frames(1);
  EXPECT_FALSE(chatEnd->activeSelf());
  EXPECT_FALSE(content->activeSelf());
}

TEST_F(ChatCanvasTest, ASpeakerAlreadyLookedUpIsKept) {
  VXChatMessage message(CHARACTER::AviatorAlex, "Hello");
  VXCharacterConfig guest;
  guest.characterName = "Guest";
  message.characterConfig = guest;
  box->StartTypewriter(message);
  EXPECT_EQ(name->text(), "Guest");
}

struct EndCase {
  const char* label;
  bool waitForPlayerToContinue;
  double voiceSeconds;  // 0: no voice
  double tapAt;         // start of the frame with a tap, seconds after the line started; negative: none
  bool pointerOver;     // the pointer entered the box after the line started
  double endsAt;        // end of the frame the line ends in, seconds after it started; negative: never
};

class ChatLineEndTest : public ChatCanvasTest, public ::testing::WithParamInterface<EndCase> {};

// A line ends in the first frame whose wait exceeds 1.5 s: the 13th frame of 1/8 s after the voice
// stopped, or after the line was shown when it has none.
constexpr double kAfterVoice = 13 * kChatFrame;

TEST_P(ChatLineEndTest, EndsOnATapOnTheBoxOrAfterTheVoice) {
  const EndCase& c = GetParam();
  line->waitForPlayerToContinue = c.waitForPlayerToContinue;
  line->message = VXChatMessage(CHARACTER::AviatorAlex, "Climb to the ring");
  if (c.voiceSeconds > 0) line->message.audioClip = voiceClip(c.voiceSeconds);
  box->onMouseEnterEvent();  // hovering over the line before does not count
  line->begin();
  if (c.pointerOver) box->onMouseEnterEvent();

  double endedAt = -1;
  const int frameCount = static_cast<int>(12 / kChatFrame);
  for (int i = 0; i < frameCount; ++i) {
    if (c.tapAt >= 0 && std::abs(i * kChatFrame - c.tapAt) < kChatFrame / 2) line->tapped = true;
    frames(1);
    if (line->finished) {
      endedAt = (i + 1) * kChatFrame;
      break;
    }
  }
  if (c.endsAt < 0) {
    EXPECT_LT(endedAt, 0);
    EXPECT_EQ(box->chatState, CHAT_STATE::WAITING_NEXT);
    EXPECT_TRUE(content->activeSelf());
    return;
  }
  EXPECT_NEAR(endedAt, c.endsAt, 1e-9);
  frames(1);
  EXPECT_FALSE(content->activeSelf());
  EXPECT_FALSE(chatEnd->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Lines, ChatLineEndTest,
                         ::testing::Values(EndCase{"WaitsForATap", true, 4, -1, true, -1},
                                           EndCase{"TapOnTheBox", true, 4, 2, true, 2 + kChatFrame},
                                           EndCase{"TapElsewhere", true, 0, 2, false, -1},
                                           EndCase{"AfterAFourSecondVoice", false, 4, -1, false, 4 + kAfterVoice},
                                           EndCase{"AfterASilentLine", false, 0, -1, false, kChatFrame + kAfterVoice},
                                           EndCase{"TapDuringTheVoice", false, 4, 1, true, 1 + kChatFrame},
                                           EndCase{"TapWhileCountingDown", false, 4, 4.5, true, 4.5 + kChatFrame}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.label); });

TEST_F(ChatCanvasTest, TheProgressBarRunsDownOverTheLastSecondAndAHalf) {
  line->waitForPlayerToContinue = false;
  line->message = VXChatMessage(CHARACTER::AviatorAlex, "Almost there");
  line->message.audioClip = voiceClip(4);
  line->begin();
  runFor(4);
  EXPECT_EQ(progress->fillAmount(), 0);  // the voice still plays
  frames(1);
  EXPECT_NEAR(progress->fillAmount(), 1 - kChatFrame / 1.5, 1e-5);
  runFor(0.75);
  EXPECT_NEAR(progress->fillAmount(), 1 - (0.75 + kChatFrame) / 1.5, 1e-5);
  runFor(1);
  EXPECT_EQ(progress->fillAmount(), 0);
  EXPECT_TRUE(line->finished);
}

}  // namespace
