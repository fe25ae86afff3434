/*
 * Paints the chat box's pictures in code and registers a prefab whose builder assembles the canvas
 * around them. Registration paints each picture once, pixel by pixel; later builds take the same
 * sprites from a shared bundle, so building a canvas creates objects and components but no
 * textures. The builder puts the voice, the cast and the chat component on the root, then creates
 * the parts of the box and gives the chat component references to those it works on. Pointer
 * events on the box travel back to that component through its hover handlers.
 */
#include "content/session/ChatCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "content/ui/UiBlocks.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/session/VXCharacter.h"
#include "game/session/VXChatCanvas.h"

namespace content {
namespace {

using eng::Color;
using eng::Vector2;
using namespace ui;
using CHARACTER = VXCharacterConfig::CHARACTER;

constexpr Color kBox{0.06f, 0.09f, 0.13f, 0.88f};
constexpr Color kPortraitRim{1, 1, 1, 0.9f};
constexpr Color kWaves{0.45f, 0.85f, 1, 0.9f};

// Layout in reference pixels (1920 × 1080).
// Along the bottom of the screen between the two sticks, above the aircraft buttons, so that it
// covers neither the readouts and the minimap at the top nor the aircraft in the middle.
constexpr Vector2 kBoxSize{940, 240};
constexpr float kBoxFromBottom = 150;
constexpr float kPortraitSize = 150;
constexpr float kPortraitInset = 30;
constexpr Vector2 kWaveWindow{kPortraitSize, 40};
// The wave picture is wide enough that its visible window stays covered over the waves' whole run
// (anchored x from 250 down to -500, and on at the last speed until the next voiced line).
constexpr Vector2 kWavePicture{2400, 40};
// The inset counts twice, left of the portrait and between the portrait and the text: 30 * 2 + 150
// = 210.
constexpr float kTextLeft = kPortraitInset * 2 + kPortraitSize;
constexpr float kProgressHeight = 8;

// One row of the cast. The character value and the name go into the chat's character list, while
// the two colours are used just for painting the portrait.
struct Speaker {
  CHARACTER character;
  const char* name;
  Color coat;  // the portrait's background
  Color face;
};

// A row's index also picks its picture: Pictures::portraits takes its size from this table and is
// filled and read in the same order.
constexpr std::array<Speaker, 4> kCast{{
    {CHARACTER::AviatorAlex, "Aviator Alex", {0.2f, 0.45f, 0.8f, 1}, {0.96f, 0.8f, 0.66f, 1}},
    {CHARACTER::StardustAurora, "Stardust Aurora", {0.62f, 0.3f, 0.72f, 1}, {0.93f, 0.76f, 0.62f, 1}},
    {CHARACTER::SkyCaptainScott, "Sky Captain Scott", {0.2f, 0.55f, 0.35f, 1}, {0.78f, 0.58f, 0.42f, 1}},
    {CHARACTER::WingmanWalt, "Wingman Walt", {0.78f, 0.35f, 0.2f, 1}, {0.6f, 0.42f, 0.3f, 1}},
}};

// Coverage scales alpha alone, so a half-covered edge pixel keeps its full colour. The clamp comes
// before the conversion because a value outside 0..1 would not fit a byte; 0.5 gives 127.5, which
// rounds to 128.
eng::Color32 toColor32(const Color& c, float coverage) {
  auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(eng::math::clamp01(v) * 255)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * coverage)};
}

// A pilot's head and shoulders on a round badge of the coat colour; antialiased by 4 × 4 samples.
std::shared_ptr<const eng::Sprite> portrait(const Speaker& speaker) {
  constexpr int kSize = 96;
  constexpr int kSamples = 4;
  auto texture = std::make_shared<eng::Texture2D>(kSize, kSize);
  texture->setName(std::string("Chat-Portrait-") + speaker.name);
  texture->wrapMode = eng::TextureWrapMode::Clamp;
  // u and v run from 0 to 1 across the badge. The tests go from front to back and the first hit
  // wins: transparent outside the radius of 0.5, then the head, then the shoulders, and the plain
  // coat colour for the rest.
  auto colourAt = [&](float u, float v) -> Color {
    const float du = u - 0.5f, dv = v - 0.5f;
    if (du * du + dv * dv > 0.25f) return {0, 0, 0, 0};
    const float hu = u - 0.5f, hv = v - 0.6f;
    if (hu * hu + hv * hv < 0.035f) return speaker.face;            // head
    // An ellipse centred at v = 0.12 with half axes 0.36 and 0.28. Its top at 0.40 ends just under
    // the head, whose circle of radius 0.19 around v = 0.6 reaches down to about 0.41.
    const float su = (u - 0.5f) / 0.36f, sv = (v - 0.12f) / 0.28f;  // shoulders
    // A quarter of white sets the shoulders off from the badge behind them: a coat channel of 0.2
    // becomes 0.25 + 0.15 = 0.4.
    if (su * su + sv * sv < 1) return Color(1, 1, 1, 1) * 0.25f + speaker.coat * 0.75f;
    return speaker.coat;
  };
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      Color sum{0, 0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          sum = sum + colourAt((static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / kSize,
                               (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / kSize);
      const Color mean = sum * (1.0f / (kSamples * kSamples));
      const float coverage = mean.a;
      // Samples outside the badge add zero to the colour as well as to alpha, which darkens the
      // mean at the rim; dividing by the coverage undoes that. With 8 of 16 samples on a red of
      // 0.2, the mean is 0.1 at coverage 0.5, and 0.1 / 0.5 is 0.2 again. A pixel without a hit
      // must skip the division by zero.
      const Color opaque = coverage > 0 ? mean * (1 / coverage) : mean;
      texture->setPixel32(x, y, toColor32({opaque.r, opaque.g, opaque.b, 1}, coverage));
    }
  }
  texture->apply();
  return eng::Sprite::create(texture, texture->name());
}

// A white line of voice waves on transparent, its loudness rising and falling along the picture.
std::shared_ptr<const eng::Sprite> wavePicture() {
  constexpr int kWidth = 1024;
  constexpr int kHeight = 32;
  auto texture = std::make_shared<eng::Texture2D>(kWidth, kHeight);
  texture->setName("Chat-TalkWaves");
  texture->wrapMode = eng::TextureWrapMode::Clamp;
  for (int x = 0; x < kWidth; ++x) {
    const float t = static_cast<float>(x) / kWidth;
    // Nine swells along the picture, between 0.35 and 1, so the waves get quieter but do not die
    // out.
    const float loudness = 0.35f + 0.65f * std::abs(std::sin(t * 9 * eng::math::kPi));
    // 45 full waves around the middle. With at most 0.4 of the height to either side, the line
    // stays between 0.1 and 0.9 and its thickness is not cut off at the picture's edges.
    const float y0 = 0.5f + 0.4f * loudness * std::sin(t * 90 * eng::math::kPi);
    for (int y = 0; y < kHeight; ++y) {
      // The vertical distance from the pixel's centre to the line, in texture pixels. Up to 1.5
      // the pixel is opaque, at 2 it is half covered and from 2.5 on transparent, which softens
      // the edge without extra samples.
      const float distance = std::abs((static_cast<float>(y) + 0.5f) / kHeight - y0) * kHeight;
      const float coverage = eng::math::clamp01(2.5f - distance);
      texture->setPixel32(x, y, toColor32({1, 1, 1, 1}, coverage));
    }
  }
  texture->apply();
  return eng::Sprite::create(texture, texture->name());
}

// A small triangle pointing down: "tap to continue".
std::shared_ptr<const eng::Sprite> markerPicture() {
  constexpr int kSize = 32;
  auto texture = std::make_shared<eng::Texture2D>(kSize, kSize);
  texture->setName("Chat-Continue");
  texture->wrapMode = eng::TextureWrapMode::Clamp;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / kSize, v = (static_cast<float>(y) + 0.5f) / kSize;
      // The half width grows evenly from 0 at v = 0.15 to 0.4 at v = 0.85, and is 0.2 at v = 0.5.
      // The tip is at the small v, which is the lower end. One test at each pixel's centre gives a
      // hard edge.
      const bool inside = v > 0.15f && v < 0.85f && std::abs(u - 0.5f) < 0.4f * (v - 0.15f) / 0.7f;
      texture->setPixel32(x, y, toColor32({1, 1, 1, 1}, inside ? 1.0f : 0.0f));
    }
  }
  texture->apply();
  return eng::Sprite::create(texture, texture->name());
}

// A white disc on transparent, antialiased by 4 × 4 samples.
std::shared_ptr<const eng::Sprite> discPicture() {
  constexpr int kSize = 96;
  constexpr int kSamples = 4;
  auto texture = std::make_shared<eng::Texture2D>(kSize, kSize);
  texture->setName("Chat-Disc");
  texture->wrapMode = eng::TextureWrapMode::Clamp;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / kSize - 0.5f;
          const float v = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / kSize - 0.5f;
          // A true comparison adds 1, so hits runs from 0 to 16 and hits / 16 is the coverage. The
          // colour is white even outside the disc, so the rim needs no correction like the
          // portrait's.
          hits += u * u + v * v <= 0.25f;
        }
      }
      texture->setPixel32(x, y, toColor32({1, 1, 1, 1}, static_cast<float>(hits) / (kSamples * kSamples)));
    }
  }
  texture->apply();
  return eng::Sprite::create(texture, texture->name());
}

// The sprites that the built canvases have in common; the pointers are to const because a change
// to one would show in all of them.
struct Pictures {
  std::shared_ptr<const eng::Sprite> disc;
  std::array<std::shared_ptr<const eng::Sprite>, kCast.size()> portraits;
  std::shared_ptr<const eng::Sprite> waves;
  std::shared_ptr<const eng::Sprite> marker;
};

Pictures makePictures() {
  Pictures p;
  p.disc = discPicture();
  for (std::size_t i = 0; i < kCast.size(); ++i) p.portraits[i] = portrait(kCast[i]);
  p.waves = wavePicture();
  p.marker = markerPicture();
  return p;
}

// Pointer enter and exit on the box tell the chat box the pointer is over it; a finger enters as it
// touches down and exits as it lifts, so a tap on the box counts in the frame it goes down.
void bindHover(eng::GameObject& box, VXChatCanvas& chat) {
  // Both handlers hold a Ref and look the chat component up at each event, so an event that finds
  // it gone does nothing.
  eng::EventTrigger& trigger = box.addComponent<eng::EventTrigger>();
  trigger.addEntry(eng::EventTriggerType::PointerEnter)
      .add([target = eng::Ref<VXChatCanvas>(chat)](eng::PointerEventData&) {
        if (VXChatCanvas* c = target.get()) c->onMouseEnterEvent();
      });
  trigger.addEntry(eng::EventTriggerType::PointerExit)
      .add([target = eng::Ref<VXChatCanvas>(chat)](eng::PointerEventData&) {
        if (VXChatCanvas* c = target.get()) c->onMouseExitEvent();
      });
}

std::unique_ptr<eng::GameObject> buildCanvas(const Pictures& pictures) {
  auto root = std::make_unique<eng::GameObject>(kChatCanvas);
  eng::RectTransform& canvasRt = root->useTransform<eng::RectTransform>();
  eng::Canvas& canvas = root->addComponent<eng::Canvas>();
  canvas.setSortingOrder(kChatCanvasSortingOrder);
  eng::CanvasScaler& scaler = root->addComponent<eng::CanvasScaler>();
  scaler.setReferenceResolution({1920, 1080});
  // The whole 1920 × 1080 layout fits every screen: a wider one gains room at the sides, a
  // squarer one at the top and bottom, and nothing shrinks into its neighbour.
  scaler.setScreenMatchMode(eng::CanvasScaler::ScreenMatchMode::Expand);
  root->addComponent<eng::CanvasGroup>();

  eng::AudioSource& voice = root->addComponent<eng::AudioSource>();
  // The voice does not start by itself with the canvas, and a spatial blend of 0 makes its
  // loudness independent of where the listener is.
  voice.setPlayOnAwake(false);
  voice.setSpatialBlend(0);
  VXCharacter& cast = root->addComponent<VXCharacter>();
  for (std::size_t i = 0; i < kCast.size(); ++i) {
    VXCharacterConfig config;
    config.character = kCast[i].character;
    config.characterName = kCast[i].name;
    config.avatarFoto = pictures.portraits[i];
    cast.lstCharacters.push_back(config);
  }
  VXChatCanvas& chat = root->addComponent<VXChatCanvas>();
  chat.audioSource = voice;
  chat.character = cast;

  eng::RectTransform& box = span(canvasRt, kChatBox, {0.5f, 0}, {0.5f, 0}, kBoxSize, {0, kBoxFromBottom}, {0.5f, 0});
  image(box, kBox).setRaycastTarget(true);
  bindHover(box.gameObject(), chat);
  // The box alone is hidden; the chat component sits on the root, which stays active, so hiding
  // its content does not switch the component off.
  box.gameObject().setActive(false);
  chat.content = box.gameObject();

  eng::RectTransform& portraitRt =
      span(box, "Portrait", {0, 1}, {0, 1}, {kPortraitSize, kPortraitSize}, {kPortraitInset, -kPortraitInset}, {0, 1});
  image(portraitRt, kPortraitRim, pictures.disc);
  // 8 units smaller than the rim disc each way, 142 against 150, so the rim shows as a ring. It
  // starts without a sprite; the portraits reach the chat component through the cast.
  chat.avatarImage = image(span(portraitRt, "Avatar", {0, 0}, {1, 1}, {-8, -8}, {0, 0}), Color::white());

  // The window spans y 20 to 60 of the box, so its top meets the portrait's lower edge at 240 - 30
  // - 150 = 60.
  eng::RectTransform& waveWindow =
      span(box, "TalkWavesWindow", {0, 0}, {0, 0}, kWaveWindow, {kPortraitInset, kPortraitInset - 10}, {0, 0});
  // Clips the picture, 2400 units wide, to the window's 150, so just a piece of it shows while it
  // slides.
  waveWindow.gameObject().addComponent<eng::RectMask2D>();
  eng::RectTransform& waves = span(waveWindow, "TalkWaves", {0, 0.5f}, {0, 0.5f}, kWavePicture,
                                   {VXChatTypeWriter::kTalkWavesStartX, 0}, {0, 0.5f});
  image(waves, kWaves, pictures.waves);
  chat.talkWavesRect = waves;

  eng::Text& name = label(span(box, "Name", {0, 1}, {1, 1}, {-kTextLeft - 40, 50}, {kTextLeft, -24}, {0, 1}), "", 38,
                          kGold, eng::TextAnchor::UpperLeft);
  // The name is shown literally; markup characters in it are not read as tags.
  name.setSupportRichText(false);
  chat.uiCharacterName = name;
  // Negative sizes are taken off the stretched rectangle: 940 - 280 = 660 wide and 240 - 100 = 140
  // high. Starting at 210, the text ends at 870, just left of the continue marker, which begins at
  // 940 - 30 - 36 = 874.
  eng::Text& text = label(span(box, "Text", {0, 0}, {1, 1}, {-kTextLeft - 70, -100}, {kTextLeft, -26}, {0, 0.5f}), "",
                          30, kText, eng::TextAnchor::UpperLeft);
  chat.uiText = text;

  eng::RectTransform& marker = span(box, "ChatEnd", {1, 0}, {1, 0}, {36, 36}, {-30, 26}, {1, 0});
  image(marker, kGold, pictures.marker);
  marker.gameObject().setActive(false);
  chat.chatEnd = marker.gameObject();

  eng::Image& progress =
      image(span(box, "ChatProgressBar", {0, 0}, {1, 0}, {0, kProgressHeight}, {0, 0}, {0.5f, 0}), kGold);
  // In filled mode the bar keeps its rectangle and shows a fraction of it from the left, so
  // progress is one number; 0 starts it empty.
  progress.setType(eng::Image::Type::Filled);
  progress.setFillMethod(eng::Image::FillMethod::Horizontal);
  progress.setFillOrigin(eng::Image::OriginHorizontal::Left);
  progress.setFillAmount(0);
  chat.chatProgressBar = progress;
  return root;
}

}  // namespace

void registerChatCanvas(eng::Resources& resources) {
  // The builder owns a share of the pictures, which keeps them alive after this function returns.
  auto pictures = std::make_shared<Pictures>(makePictures());
  resources.addPrefab(kChatCanvas, [pictures] { return buildCanvas(*pictures); });
}

}  // namespace content
