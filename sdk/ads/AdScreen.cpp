#include "sdk/ads/AdScreen.h"

#include <cmath>
#include <memory>

#include "engine/core/Color.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "sdk/ads/AdsSdk.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/FullScreenAd.h"

namespace sdk::ads {
namespace {

// Reference pixels (1920 × 1080), as the app's canvases.
constexpr eng::Vector2 kReference{1920, 1080};
constexpr eng::Vector2 kCardSize{1100, 600};
constexpr float kHeaderHeight = 110;
constexpr eng::Vector2 kCloseSize{240, 84};

constexpr eng::Color kBackdrop{0.03f, 0.04f, 0.06f, 0.96f};
constexpr eng::Color kCardColour{0.95f, 0.96f, 0.97f, 1};
constexpr eng::Color kHeaderColour{0.98f, 0.77f, 0.18f, 1};
constexpr eng::Color kInk{0.08f, 0.09f, 0.11f, 1};
constexpr eng::Color kDimInk{0.35f, 0.38f, 0.42f, 1};
constexpr eng::Color kCloseColour{0.14f, 0.16f, 0.2f, 1};
constexpr eng::Color kBannerColour{0.13f, 0.32f, 0.7f, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};

constexpr const char* kSdkName = "Stand-in advertising SDK";

// Offsets are measured from the anchors: offsetMin moves the lower left corner and offsetMax the
// upper right. With the default zeros the box fills its anchor rectangle exactly; to inset the
// right or top edge the offset must be negative.
eng::RectTransform& box(eng::RectTransform& parent, const char* name, eng::Vector2 anchorMin, eng::Vector2 anchorMax,
                        eng::Vector2 offsetMin = {0, 0}, eng::Vector2 offsetMax = {0, 0}) {
  eng::RectTransform& rt = parent.addChild(name);
  rt.setAnchors(anchorMin, anchorMax);
  rt.setOffsetMin(offsetMin);
  rt.setOffsetMax(offsetMax);
  return rt;
}

// `hit` decides whether the image takes presses. It is true for the backdrop, banner and close
// button, and false for the card and header, which are mere decoration.
eng::Image& fill(eng::RectTransform& rt, const eng::Color& colour, bool hit) {
  eng::Image& image = rt.gameObject().addComponent<eng::Image>();
  image.setColor(colour);
  image.setRaycastTarget(hit);
  return image;
}

// Rich text is off so that an ad unit id containing angle brackets appears literally. Raycasts are
// off so that a label doesn't take the press meant for the button under it.
eng::Text& words(eng::RectTransform& rt, const std::string& text, float size, const eng::Color& colour,
                 eng::Text::FontStyle style = eng::Text::FontStyle::Normal) {
  eng::Text& t = rt.gameObject().addComponent<eng::Text>();
  t.setText(text);
  t.setFontSize(size);
  t.setColor(colour);
  t.setFontStyle(style);
  t.setAlignment(eng::TextAnchor::MiddleCenter);
  t.setSupportRichText(false);
  t.setRaycastTarget(false);
  return t;
}

// A line of the card, `top` canvas units below the card's top edge.
eng::Text& line(eng::RectTransform& card, const char* name, float top, float height, const std::string& text,
                float size, const eng::Color& colour, eng::Text::FontStyle style = eng::Text::FontStyle::Normal) {
  // Both y offsets are negative because the box hangs from the top edge. For the kind line, top
  // 220 and height 80 give offsets -300 and -220; the margins of 40 leave 1020 of the card's 1100
  // units.
  return words(box(card, name, {0, 1}, {1, 1}, {40, -top - height}, {-40, -top}), text, size, colour, style);
}

// The newest full-screen ad on screen, or null.
std::shared_ptr<FullScreenAd> newestOnScreen() {
  AdsSdkState* state = AdsSdk::existingState();
  if (!state) return nullptr;
  // Walks from the back, where the newest entry is. The list holds weak pointers, so an entry may
  // have expired or its ad may have left the screen already; both are skipped.
  for (auto it = state->onScreen.rbegin(); it != state->onScreen.rend(); ++it)
    if (auto ad = it->lock(); ad && ad->onScreen()) return ad;
  return nullptr;
}

std::shared_ptr<BannerView> visibleBanner() {
  AdsSdkState* state = AdsSdk::existingState();
  if (!state) return nullptr;
  // Takes the first visible view in list order, so with several visible banners only that one is
  // drawn.
  for (const auto& weak : state->banners)
    if (auto view = weak.lock(); view && view->visible()) return view;
  return nullptr;
}

}  // namespace

AdScreen* AdScreen::existing() {
  AdsSdkState* state = AdsSdk::existingState();
  if (!state || !state->screen) return nullptr;
  return state->screen->getComponent<AdScreen>();
}

// The object must survive scene loads, since an ad can outlast the scene that opened it. It is
// recorded in the state only after build() has filled in the widgets.
AdScreen& AdScreen::ensure() {
  if (AdScreen* screen = existing()) return *screen;
  eng::GameObject& root = eng::GameObject::create(kObjectName);
  eng::dontDestroyOnLoad(root);
  AdScreen& screen = root.addComponent<AdScreen>();
  screen.build();
  AdsSdk::state().screen = root;
  return screen;
}

std::string AdScreen::kindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "Interstitial";
    case AdKind::Rewarded: return "Rewarded";
    case AdKind::Banner: return "Banner";
    case AdKind::AppOpen: return "App open";
  }
  // Reached only by a value that is no member of AdKind. With no default label in the switch,
  // compilers can warn when a new kind lacks a case.
  return "Ad";
}

void AdScreen::build() {
  eng::GameObject& root = gameObject();
  eng::RectTransform& area = root.useTransform<eng::RectTransform>();
  eng::Canvas& canvas = root.addComponent<eng::Canvas>();
  canvas.setRenderMode(eng::Canvas::RenderMode::ScreenSpaceOverlay);
  canvas.setSortingOrder(kSortingOrder);
  auto& scaler = root.addComponent<eng::CanvasScaler>();
  scaler.setUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.setReferenceResolution(kReference);
  scaler.setMatchWidthOrHeight(0.5f);

  // The banner strip: along the top edge; refresh() sets its height.
  eng::RectTransform& banner = box(area, kBanner, {0, 1}, {1, 1});
  banner.setPivot({0.5f, 1});
  fill(banner, kBannerColour, true);
  bannerText_ = &words(box(banner, "Text", {0, 0}, {1, 1}, {20, 0}, {-20, 0}),
                       std::string("Test banner \xC2\xB7 ") + kSdkName, 26, kWhite);
  banner_ = banner;
  banner.gameObject().setActive(false);

  // The full-screen card over a backdrop that keeps the player's presses from the app below.
  eng::RectTransform& backdrop = box(area, kCard, {0, 0}, {1, 1});
  fill(backdrop, kBackdrop, true);
  card_ = backdrop.gameObject();
  eng::RectTransform& card = backdrop.addChild("Card");
  card.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  card.setSizeDelta(kCardSize);
  fill(card, kCardColour, false);
  eng::RectTransform& header = box(card, "Header", {0, 1}, {1, 1}, {0, -kHeaderHeight}, {0, 0});
  fill(header, kHeaderColour, false);
  words(box(header, "Title", {0, 0}, {1, 1}), "TEST AD", 48, kInk, eng::Text::FontStyle::Bold);
  // Measured from the card's top, the lines cover 150 to 200, 220 to 300, 320 to 360 and 390 to
  // 440. Kind, unit and countdown start empty and are filled in by refresh().
  line(card, "Network", kHeaderHeight + 40, 50, kSdkName, 34, kDimInk);
  kind_ = &line(card, "Kind", kHeaderHeight + 110, 80, "", 64, kInk, eng::Text::FontStyle::Bold);
  unit_ = &line(card, "Unit", kHeaderHeight + 210, 40, "", 26, kDimInk);
  countdown_ = &line(card, "Countdown", kHeaderHeight + 280, 50, "", 34, kInk);

  eng::RectTransform& close = backdrop.addChild(kCloseButton);
  close.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  close.setSizeDelta(kCloseSize);
  // Relative to the centre this is -300 + 42 + 30 = -228. With a centred pivot the button ends 30
  // units above the card's bottom edge and starts 486 below its top, clear of the countdown line.
  close.setAnchoredPosition({0, -kCardSize.y / 2 + kCloseSize.y / 2 + 30});
  fill(close, kCloseColour, true);
  words(box(close, "Label", {0, 0}, {1, 1}), "Close ad", 34, kWhite);
  // The player's close, as the SDK's own button: the reward first, when it is due.
  close.gameObject().addComponent<eng::Button>().onClick.add([] { AdsSdk::closeFullScreenAd(); });
  backdrop.gameObject().setActive(false);
}

void AdScreen::update() { refresh(); }

void AdScreen::refresh() {
  const std::shared_ptr<FullScreenAd> ad = newestOnScreen();
  if (eng::GameObject* card = card_.get()) card->setActive(ad != nullptr);
  if (ad) {
    if (eng::Text* t = kind_.get()) t->setText(kindName(ad->kind()) + " ad");
    if (eng::Text* t = unit_.get()) t->setText("ad unit " + ad->adUnitId());
    // Starts empty on each pass, so the text of an earlier rewarded ad is cleared when another
    // kind is shown.
    std::string countdown;
    if (ad->kind() == AdKind::Rewarded) {
      const float left = ad->rewardAfter() - ad->secondsOnScreen();
      // Rounds up so the display doesn't reach 0 while time remains: 2.3 seconds left shows "3 s",
      // and 0.2 shows "1 s".
      countdown = ad->rewardDue() || left <= 0
                      ? std::string("Reward earned: close the ad to collect it")
                      : "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s (closing now forfeits it)";
    }
    if (eng::Text* t = countdown_.get()) t->setText(countdown);
  }
  const std::shared_ptr<BannerView> view = visibleBanner();
  if (eng::RectTransform* strip = banner_.get()) {
    strip->gameObject().setActive(view != nullptr);
    if (view) {
      const eng::Canvas* canvas = gameObject().getComponent<eng::Canvas>();
      // The view reports pixels but the offsets are canvas units: 100 pixels at a scale factor of
      // 2 make a strip of 50 units. A missing canvas or a factor not above 0 falls back to 1,
      // which avoids dividing by zero.
      const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
      strip->setOffsetMin({0, -view->heightInPixels() / scale});
      strip->setOffsetMax({0, 0});
      if (eng::Text* t = bannerText_.get())
        t->setText(std::string("Test banner \xC2\xB7 ") + kSdkName + " \xC2\xB7 " + view->adUnitId());
    }
  }
}

bool AdScreen::cardShown() const {
  const eng::GameObject* card = card_.get();
  return card && card->activeSelf();
}

// The label keeps its last text while the card is hidden, so the result depends on cardShown()
// first; otherwise a closed ad would still be reported.
std::string AdScreen::cardKind() const {
  const eng::Text* t = kind_.get();
  return cardShown() && t ? t->text() : std::string();
}

std::string AdScreen::cardCountdown() const {
  const eng::Text* t = countdown_.get();
  return cardShown() && t ? t->text() : std::string();
}

bool AdScreen::bannerShown() const {
  const eng::RectTransform* strip = banner_.get();
  return strip && strip->gameObject().activeSelf();
}

float AdScreen::bannerHeight() const {
  const eng::RectTransform* strip = banner_.get();
  // Turns the negative lower offset back into a height in canvas units, so -50 gives 50. A hidden
  // strip keeps its old offset, hence the explicit 0.
  return strip && bannerShown() ? -strip->offsetMin().y : 0.0f;
}

}  // namespace sdk::ads
