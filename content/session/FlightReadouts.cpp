/*
 * Builds the HUD readouts from plain rectangles, labels and two sprites painted in code. The
 * sprites are white with their shape in the alpha channel, so the colour of an image tints them.
 * Each add function creates a backing under the given parent, attaches the game components, fills
 * in their references and returns one of them; the code here updates nothing afterwards. What
 * shows first is therefore the built state: full signal, zeros for speed and altitude, and
 * invisible wind arrows.
 */
#include "content/session/FlightReadouts.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "content/ui/UiBlocks.h"

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/session/VXUIMiniWindArrow.h"
#include "game/session/VXUIRadioSignal.h"
#include "game/session/VXUITelemetry.h"

namespace content {
namespace {

using eng::Color;
using eng::Vector2;
using namespace ui;

constexpr Color kReadoutBack{0.06f, 0.09f, 0.13f, 0.6f};
constexpr Color kLit{0.55f, 0.95f, 0.45f, 1};
constexpr Color kWeak{0.98f, 0.76f, 0.25f, 1};
constexpr Color kLost{1, 0.3f, 0.25f, 1};
constexpr Color kUnlit{1, 1, 1, 0.18f};
constexpr Color kWindArrow{0.85f, 0.95f, 1, 1};

// Layout in reference pixels (1920 × 1080).
constexpr Vector2 kSignalSize{150, 110};
constexpr float kBarWidth = 18;
constexpr float kBarGap = 8;
constexpr float kBarMaxHeight = 60;
constexpr Vector2 kTelemetrySize{260, 120};
constexpr float kWindFace = 150;
constexpr Vector2 kWindArrowSize{34, 24};
constexpr float kWindLaneSpacing = 34;

// The coverage function gets u and v from 0 to 1 whatever the texture's size, and tells whether
// that point lies in the shape. 16 points per pixel make its alpha: 8 hits give 255 * 8 / 16 =
// 127.5, rounded to 128. The colour stays white even where alpha is 0, so blended edges do not
// darken.
std::shared_ptr<const eng::Sprite> makeSprite(const std::string& name, int width, int height, auto coverage) {
  auto texture = std::make_shared<eng::Texture2D>(width, height);
  texture->setName(name);
  texture->wrapMode = eng::TextureWrapMode::Clamp;
  constexpr int kSamples = 4;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          hits += coverage((static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples) / width,
                           (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples) / height);
      const auto alpha =
          static_cast<std::uint8_t>(std::lround(255.0f * static_cast<float>(hits) / (kSamples * kSamples)));
      texture->setPixel32(x, y, eng::Color32{255, 255, 255, alpha});
    }
  }
  texture->apply();
  return eng::Sprite::create(texture, name);
}

std::shared_ptr<const eng::Sprite> discSprite() {
  return makeSprite("Readout-Disc", 96, 96,
                    [](float u, float v) { return (u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f) <= 0.25f; });
}

// An arrow pointing along +x: a shaft and a head.
std::shared_ptr<const eng::Sprite> arrowSprite() {
  return makeSprite("Readout-WindArrow", 64, 48, [](float u, float v) {
    // The shaft runs to 0.6 while the head begins at 0.55; the overlap leaves no seam between
    // them.
    const bool shaft = u < 0.6f && std::abs(v - 0.5f) < 0.12f;
    // Half the head's height shrinks from 0.45 at u = 0.55 to 0 at the tip, u = 1; midway, at
    // 0.775, it is 0.225.
    const bool head = u >= 0.55f && std::abs(v - 0.5f) < 0.45f * (1 - u) / 0.45f;
    return shaft || head;
  });
}

// A readout's label runs past its rectangle rather than break a number onto a second line.
eng::Text& readout(eng::RectTransform& rt, const std::string& text, float size, const Color& color,
                   eng::TextAnchor alignment) {
  eng::Text& t = ui::label(rt, text, size, color, alignment);
  t.setHorizontalOverflow(eng::Text::HorizontalWrapMode::Overflow);
  return t;
}

// Signal level `level` (0 strongest): kSignalBars - level rising bars lit, the others dim; the
// weakest level in the warning colour.
void buildSignalLevel(eng::RectTransform& level, int index) {
  const int lit = kSignalBars - index;
  // With five levels, index 4 is red, 3 is amber and 0 to 2 are green. The test for the last level
  // has to come first, because index 4 passes the second test too.
  const Color on = index == kSignalBars - 1 ? kLost : (index >= kSignalBars - 2 ? kWeak : kLit);
  // 5 * 18 + 4 * 8 = 122, which fits the panel's width of 150.
  const float total = kSignalBars * kBarWidth + (kSignalBars - 1) * kBarGap;
  for (int bar = 0; bar < kSignalBars; ++bar) {
    // The bars rise in equal steps: 12, 24, 36, 48 and 60.
    const float height = kBarMaxHeight * static_cast<float>(bar + 1) / kSignalBars;
    // The left edge of the bar, since its pivot is the lower left corner: from -61 in steps of 26
    // to 43, where the last bar ends at 61.
    const float x = -total / 2 + static_cast<float>(bar) * (kBarWidth + kBarGap);
    image(span(level, "Bar" + std::to_string(bar), {0.5f, 0}, {0.5f, 0}, {kBarWidth, height}, {x, 0}, {0, 0}),
          bar < lit ? on : kUnlit);
  }
}

}  // namespace

VXUIRadioSignal& addRadioSignal(eng::RectTransform& parent, Vector2 anchor, Vector2 position) {
  eng::RectTransform& rt = span(parent, "RadioSignal", anchor, anchor, kSignalSize, position);
  image(rt, kReadoutBack);
  VXUIRadioSignal& signal = rt.gameObject().addComponent<VXUIRadioSignal>();
  for (int i = 0; i < kSignalBars; ++i) {
    // The levels lie on top of each other, from 38 to 98 of the panel's 110, and are switched as
    // whole objects. Two active at once would draw over each other, so just level 0 starts active.
    eng::RectTransform& level = span(rt, "Signal" + std::to_string(i), {0.5f, 0}, {0.5f, 0},
                                     {kSignalSize.x, kBarMaxHeight}, {0, 38}, {0.5f, 0});
    buildSignalLevel(level, i);
    level.gameObject().setActive(i == 0);
    // The position in the list is the level, 0 being the strongest.
    signal.lstSignals.emplace_back(level.gameObject());
  }
  // Uses the strip from 6 to 36, beneath the bars that begin at 38, so the warning covers no
  // level.
  eng::RectTransform& warning = span(rt, "LostSignal", {0.5f, 0}, {0.5f, 0}, {kSignalSize.x, 30}, {0, 6}, {0.5f, 0});
  signal.labelLostSignal = readout(warning, "NO SIGNAL", 22, kLost, eng::TextAnchor::MiddleCenter);
  warning.gameObject().setActive(false);
  return signal;
}

VXUITelemetry& addTelemetry(eng::RectTransform& parent, Vector2 anchor, Vector2 position) {
  eng::RectTransform& rt = span(parent, "Telemetry", anchor, anchor, kTelemetrySize, position);
  image(rt, kReadoutBack);
  VXUITelemetry& telemetry = rt.gameObject().addComponent<VXUITelemetry>();
  // Along the row the caption takes 16 to 96, the number 80 to 180 and the unit starts at 188. The
  // number is pinned and aligned at its right end, so more digits grow to the left and the unit
  // stays where it is.
  auto row = [&](const std::string& name, const char* caption, const char* unit, float y) -> eng::Text& {
    readout(span(rt, name + "Caption", {0, 0.5f}, {0, 0.5f}, {80, 40}, {16, y}, {0, 0.5f}), caption, 22, kDim,
            eng::TextAnchor::MiddleLeft);
    eng::Text& number = readout(span(rt, name, {0, 0.5f}, {0, 0.5f}, {100, 50}, {180, y}, {1, 0.5f}), "0", 40, kText,
                                eng::TextAnchor::MiddleRight);
    readout(span(rt, name + "Unit", {0, 0.5f}, {0, 0.5f}, {70, 40}, {188, y}, {0, 0.5f}), unit, 22, kDim,
            eng::TextAnchor::MiddleLeft);
    return number;
  };
  // The aircraft's speed readout is in metres per second; its altitude in metres.
  telemetry.textSpeed = row("Speed", "SPD", "m/s", 26);
  // Rows at 26 and -26 keep the two numbers, each 50 high, 2 units apart.
  telemetry.textAltitude = row("Altitude", "ALT", "m", -26);
  return telemetry;
}

VXUIMiniWindArrow& addMiniWind(eng::RectTransform& parent, Vector2 anchor, Vector2 position) {
  eng::RectTransform& rt = span(parent, "MiniWind", anchor, anchor, {kWindFace, kWindFace}, position);
  image(rt, kReadoutBack, discSprite());
  // The lanes hang under the rose and not directly under the face, so turning the rose turns the
  // arrows and their drift together while the round backing stays still.
  eng::RectTransform& rose = span(rt, "WindRose", {0.5f, 0.5f}, {0.5f, 0.5f}, {kWindFace, kWindFace}, {0, 0});
  const std::shared_ptr<const eng::Sprite> arrowPicture = arrowSprite();
  VXUIMiniWindArrow* first = nullptr;
  for (int i = 0; i < kWindArrows; ++i) {
    // Lanes lie evenly around the middle, at -34, 0 and 34 for three arrows.
    const float y = (static_cast<float>(i) - (kWindArrows - 1) / 2.0f) * kWindLaneSpacing;
    // The lane starts half a drift left of the centre, so the arrows cross the face's middle.
    eng::RectTransform& lane = span(rose, "Lane" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                    {-VXUIMiniWindArrow::kTravel / 2, y});
    eng::RectTransform& arrowRt = span(lane, "Arrow", {0.5f, 0.5f}, {0.5f, 0.5f}, kWindArrowSize, {0, 0});
    // Hidden until the arrow's own delay has passed.
    eng::Image& arrowImage = image(arrowRt, {kWindArrow.r, kWindArrow.g, kWindArrow.b, 0}, arrowPicture);
    // Each lane has its own component with its own arrow and image, but all of them get the same
    // rose as myRect.
    VXUIMiniWindArrow& arrow = lane.gameObject().addComponent<VXUIMiniWindArrow>();
    arrow.myRect = rose;
    arrow.imgRect = arrowRt;
    arrow.imgArrow = arrowImage;
    if (!first) first = &arrow;
  }
  // Needs kWindArrows to be at least 1, or there would be no first arrow to refer to.
  return *first;
}

}  // namespace content
