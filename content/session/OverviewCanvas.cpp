/*
 * Builds the fly-by intro's overlay: two text parts over the same bottom strip and a Skip button,
 * all transparent at first. The VXUIOverviewCanvas component receives the labels, the parts'
 * canvas groups in fading order, and the button's group. The root is returned inactive, and the
 * Skip button has an empty click handler until the map scene binds it.
 */
#include "content/session/OverviewCanvas.h"

#include <memory>

#include "content/session/MissionUi.h"
#include "content/ui/UiBlocks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextAnchor.h"
#include "game/session/VXUIOverviewCanvas.h"

namespace content {
namespace {

using eng::Color;
using eng::Vector2;
using namespace missionui;
using namespace ui;

constexpr Color kBand{0, 0, 0, 0.45f};
constexpr float kBandHeight = 230;  // reference pixels
constexpr float kTextLeft = 90;
// Seconds each part takes to fade in; the next begins when the present one is most of the way.
constexpr float kPartFadeSeconds = 1.5f;

// Lays a part over the full width of the bottom edge. It ignores raycasts, so clicks on the strip
// reach what lies beneath.
eng::CanvasGroup& part(eng::RectTransform& canvas, const char* name, bool active) {
  eng::RectTransform& rt = span(canvas, name, {0, 0}, {1, 0}, {0, kBandHeight}, {0, 0}, {0.5f, 0});
  auto& group = rt.gameObject().addComponent<eng::CanvasGroup>();
  group.setAlpha(0);
  group.blocksRaycasts = false;
  rt.gameObject().setActive(active);
  return group;
}

eng::Text& leftLabel(eng::RectTransform& parent, const char* name, float y, float height, float size,
                     const Color& color) {
  // Taking 180 off the full width and keeping the label centred leaves 90 units free on both
  // sides.
  eng::RectTransform& rt = span(parent, name, {0, 0}, {1, 0}, {-2 * kTextLeft, height}, {0, y}, {0.5f, 0});
  eng::Text& text = label(rt, "", size, color);
  text.setAlignment(eng::TextAnchor::MiddleLeft);
  return text;
}

}  // namespace

std::unique_ptr<eng::GameObject> buildOverviewCanvas() {
  auto root = canvasRoot(kOverviewCanvas, kOverviewCanvasSortingOrder);
  auto& canvas = static_cast<eng::RectTransform&>(root->transform());
  auto& overlay = root->addComponent<VXUIOverviewCanvas>();
  overlay.fadeDuration = kPartFadeSeconds;

  eng::CanvasGroup& airfield = part(canvas, "PartAirfield", true);
  auto& airfieldRt = static_cast<eng::RectTransform&>(airfield.transform());
  // Only this part has the dark band, so the country's name relies on the airfield part staying
  // visible behind it.
  image(stretch(airfieldRt, "Band"), kBand);
  overlay.labelAirfield = leftLabel(airfieldRt, "Airfield", 100, 100, 84, kText);
  overlay.labelAirfield->setFontStyle(eng::Text::FontStyle::Bold);

  eng::CanvasGroup& country = part(canvas, "PartCountry", false);
  // The country takes 40 to 100 above the bottom and the airfield 100 to 200, so they meet without
  // overlapping.
  overlay.labelCountry = leftLabel(static_cast<eng::RectTransform&>(country.transform()), "Country", 40, 60, 44, kGold);
  overlay.lstCanvasGroup = {&airfield, &country};

  // Bound to the session driver by the map scene.
  eng::Button& skip = button(canvas, kSkipButton, {0, 0}, "SKIP", [] {});
  auto& skipRt = static_cast<eng::RectTransform&>(skip.transform());
  // button() places it relative to the middle, so anchors and pivot both move to the bottom-right
  // corner before the 60-unit margins are set.
  skipRt.setAnchors({1, 0}, {1, 0});
  skipRt.setPivot({1, 0});
  skipRt.setAnchoredPosition({-60, 60});
  auto& skipGroup = skip.gameObject().addComponent<eng::CanvasGroup>();
  // Raycasts stay as they are here, unlike in the text parts, because this group holds a button.
  skipGroup.setAlpha(0);
  overlay.canvasGroupSkip = skipGroup;

  // The driver shows the overlay when the intro begins.
  root->setActive(false);
  return root;
}

void registerOverviewCanvas(eng::Resources& resources) {
  resources.addPrefab(kOverviewCanvas, [] { return buildOverviewCanvas(); });
}

}  // namespace content
