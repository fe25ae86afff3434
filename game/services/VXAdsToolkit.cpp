/*
 * Builds the ad objects under the toolkit's root in code and hands references to them to the
 * facade and to the house ad's content, which later code drives through those references. Small
 * helpers place rectangles and add images, texts and canvases; three builders use them for the
 * banner area, the house interstitial and the store buttons. The banner area must be built before
 * the interstitial, because the interstitial builder looks up the banner's picture slot through
 * the facade. The services that plug the facade into the toolkit are installed last, when every
 * reference is set.
 */
#include "game/services/VXAdsToolkit.h"

#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/VXAdBackFill.h"
#include "game/services/VXAdMediation.h"
#include "game/services/VXToolsAdsServices.h"
#include "game/shell/VXPlatformTarget.h"

namespace {

// Above every scene canvas.
constexpr int kBannerSortingOrder = 900;
// Higher than the banner's order, so the house interstitial covers a banner that is still showing.
constexpr int kInterstitialSortingOrder = 1000;

// Reference pixels (1920 × 1080), as the scenes' canvases.
constexpr eng::Vector2 kReference{1920, 1080};
constexpr float kHeaderHeight = 120;
// With kHeaderHeight this bounds the interstitial picture: on a canvas 1080 units high it runs
// from 170 + 20 = 190 up to 1080 - 120 - 30 = 930.
constexpr float kFooterHeight = 170;
constexpr eng::Vector2 kIconSize{128, 128};
constexpr eng::Vector2 kClockSize{72, 72};
// Large enough to hide the clock: measured from the header's right edge the button spans 24 to 224
// and the clock 40 to 112, and its 76 units of height exceed the clock's 72.
constexpr eng::Vector2 kCloseSize{200, 76};

constexpr eng::Color kBackdrop{0.05f, 0.08f, 0.11f, 0.97f};
constexpr eng::Color kHouseHeader{0.18f, 0.5f, 0.33f, 1};
constexpr eng::Color kPlaceholder{0.12f, 0.2f, 0.3f, 1};
constexpr eng::Color kIconPlaceholder{0.2f, 0.3f, 0.45f, 1};
constexpr eng::Color kCloseColour{0.1f, 0.12f, 0.12f, 1};  // opaque: it covers the full clock
constexpr eng::Color kHouseBanner{0.16f, 0.42f, 0.28f, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};
constexpr eng::Color kDimWhite{0.8f, 0.85f, 0.9f, 1};
// A picture slot before its picture arrives: drawn fully transparent over its placeholder.
constexpr eng::Color kEmptySlot{1, 1, 1, 0};

// Makes the rectangle match its parent at any size. It returns its argument, so a freshly added
// child can be stretched and filled in one expression.
eng::RectTransform& stretch(eng::RectTransform& rect) {
  rect.setAnchors({0, 0}, {1, 1});
  rect.setOffsetMin({0, 0});
  rect.setOffsetMax({0, 0});
  return rect;
}

// Adds a child whose edges keep fixed distances from the anchors: offsetMin moves the lower left
// corner and offsetMax the upper right one, so an inset on the right or top is negative. Offsets
// {24, 0} and {-24, 0} on full anchors leave 24 units free on both sides.
eng::RectTransform& box(eng::RectTransform& parent, const std::string& name, eng::Vector2 anchorMin,
                        eng::Vector2 anchorMax, eng::Vector2 offsetMin = {0, 0}, eng::Vector2 offsetMax = {0, 0}) {
  eng::RectTransform& rect = parent.addChild(name);
  rect.setAnchors(anchorMin, anchorMax);
  rect.setOffsetMin(offsetMin);
  rect.setOffsetMax(offsetMax);
  return rect;
}

// `hit` decides whether the image takes presses. It is off by default so that decoration laid over
// a button lets the press through to it.
eng::Image& fill(eng::RectTransform& rect, const eng::Color& colour, bool hit = false) {
  eng::Image& image = rect.gameObject().addComponent<eng::Image>();
  image.setColor(colour);
  image.setRaycastTarget(hit);
  return image;
}

eng::Text& words(eng::RectTransform& rect, const std::string& text, float size, const eng::Color& colour,
                 eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter) {
  eng::Text& t = rect.gameObject().addComponent<eng::Text>();
  t.setText(text);
  t.setFontSize(size);
  t.setColor(colour);
  t.setAlignment(alignment);
  // The game name comes from configuration, so any markup characters in it are shown as they are
  // written.
  t.setSupportRichText(false);
  t.setRaycastTarget(false);
  return t;
}

eng::Canvas& overlayCanvas(eng::GameObject& root, const std::string& name, int sortingOrder) {
  eng::GameObject& object = root.addChild(name);
  stretch(object.useTransform<eng::RectTransform>());
  eng::Canvas& canvas = object.addComponent<eng::Canvas>();
  canvas.setRenderMode(eng::Canvas::RenderMode::ScreenSpaceOverlay);
  canvas.setSortingOrder(sortingOrder);
  auto& scaler = object.addComponent<eng::CanvasScaler>();
  scaler.setUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.setReferenceResolution(kReference);
  // Width and height weigh equally in the scale: a 3840 × 2160 screen doubles both and gives 2. On
  // other aspect ratios the canvas is not exactly 1920 × 1080 units, which is why the layouts
  // anchor to edges.
  scaler.setMatchWidthOrHeight(0.5f);
  return canvas;
}

// A square button of `size` canvas units in the top corner on `side` (-1 left, +1 right), below the
// banner strip's bottom edge.
eng::GameObject& cornerButton(eng::RectTransform& parent, const std::string& name, float side, float size) {
  eng::RectTransform& rect = parent.addChild(name);
  const float x = side < 0 ? 0.0f : 1.0f;
  // Anchored to the strip's bottom edge with the pivot at the button's own top, so the button
  // hangs below the strip and moves with that edge when the banner height changes.
  rect.setAnchors({x, 0}, {x, 0});
  rect.setPivot({x, 1});
  rect.setSizeDelta({size, size});
  fill(rect, {0.1f, 0.1f, 0.1f, 0.8f}, true);
  rect.gameObject().addComponent<eng::Button>();
  rect.gameObject().setActive(false);
  return rect.gameObject();
}

// The first character of `text`, a whole UTF-8 sequence.
std::string initial(const std::string& text) {
  // Without this return, text[0] below would read only the terminator and the result would be a
  // one-character string at best.
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  // The lead byte tells the sequence length: "É" starts with 0xC3, which is at least 0xC0 but
  // below 0xE0, so two bytes are taken. Cutting after one byte would leave invalid UTF-8.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return text.substr(0, length);
}

// Gives an empty name when the toolkit has no build configuration; the labels are then built
// without a game name.
std::string houseGameName(const VXTools& tools) {
  return tools.buildConfig ? tools.buildConfig->GetAdConfig().BACKFILL_GAME_NAME : std::string();
}

void buildBannerArea(eng::GameObject& root, VXAds& ads, const std::string& gameName) {
  eng::Canvas& canvas = overlayCanvas(root, "Banner canvas", kBannerSortingOrder);
  ads.bannerCanvas = &canvas;
  eng::RectTransform& area = canvas.gameObject().useTransform<eng::RectTransform>();
  // A strip along the top edge; the facade moves its upper corner to the banner height.
  eng::RectTransform& background = area.addChild("Banner background");
  // Both anchors lie on the top edge and both offsets are zero, so the strip starts with no
  // height.
  background.setAnchors({0, 1}, {1, 1});
  background.setPivot({0.5f, 1});
  background.setOffsetMin({0, 0});
  background.setOffsetMax({0, 0});
  fill(background, {0, 0, 0, 1});
  ads.bannerBackground = &background;
  // The house banner: its own look with the advertised game's name, under the downloaded picture.
  eng::RectTransform& house = stretch(background.addChild("House banner"));
  // Children are added from back to front: the plain colour, then the name, then the picture slot,
  // which hides both once it is opaque.
  fill(stretch(house.addChild("House banner placeholder")), kHouseBanner);
  words(box(house, "House banner name", {0, 0}, {1, 1}, {24, 0}, {-24, 0}),
        "House ad \xC2\xB7 " + gameName, 30, kWhite);
  // buildHouseInterstitial finds this slot by its name, so the two strings must stay equal.
  fill(stretch(house.addChild("House banner picture")), kEmptySlot);
  house.gameObject().setActive(false);
  ads.bannerImage = &house.gameObject();
  ads.closeAdsButtonLeft = &cornerButton(background, "Close ads left", -1, 48);
  ads.closeAdsButtonRight = &cornerButton(background, "Close ads right", 1, 48);
  canvas.gameObject().setActive(false);
}

// The house interstitial: a heading that names the network and the ad kind (with the close or reward
// countdown the house network writes), the advertised game's picture over a placeholder with its
// name, its icon and name below, the countdown clock and the close button.
void buildHouseInterstitial(eng::GameObject& root, VXAds& ads, VXAdBackFill& content, const std::string& gameName) {
  eng::Canvas& canvas = overlayCanvas(root, "Interstitial canvas", kInterstitialSortingOrder);
  ads.interstitialCanvas = &canvas;
  eng::RectTransform& area = canvas.gameObject().useTransform<eng::RectTransform>();
  // Catches every press, so nothing of the paused scene below reacts.
  fill(stretch(area.addChild("Interstitial backdrop")), kBackdrop, true);

  eng::RectTransform& header = box(area, "Interstitial header", {0, 1}, {1, 1}, {0, -kHeaderHeight}, {0, 0});
  fill(header, kHouseHeader);
  // The title stops 520 units short of the right edge and the countdown begins at 500, so a long
  // title has a gap of 20 before it. The countdown in turn ends at 140, clear of the clock, which
  // begins at 112.
  ads.interstitialTitle = &words(box(header, "Interstitial title", {0, 0}, {1, 1}, {40, 0}, {-520, 0}), "", 38,
                                 kWhite, eng::TextAnchor::MiddleLeft);
  ads.interstitialCountdown = &words(box(header, "Interstitial countdown", {1, 0}, {1, 1}, {-500, 0}, {-140, 0}), "",
                                     30, kDimWhite, eng::TextAnchor::MiddleRight);

  // Pressing the picture opens the advertised game.
  eng::RectTransform& picture =
      box(area, "Interstitial image", {0, 0}, {1, 1}, {120, kFooterHeight + 20}, {-120, -kHeaderHeight - 30});
  // The picture area itself takes the press; the texts and images laid over it do not, so its
  // button works both before and after the download.
  fill(picture, kPlaceholder, true);
  words(box(picture, "Interstitial placeholder", {0, 0}, {1, 1}, {40, 0}, {-40, 0}), gameName, 72, kWhite);
  content.backFillImage = &fill(stretch(picture.addChild("Interstitial picture")), kEmptySlot);
  // The handler holds a reference it checks at each press, so a press does nothing once the
  // reference yields null.
  eng::Ref<VXAdBackFill> house(content);
  picture.gameObject().addComponent<eng::Button>().onClick.add([house] {
    if (VXAdBackFill* c = house.get()) c->OpenBackFillBanner();
  });

  eng::RectTransform& icon = area.addChild("Interstitial icon");
  icon.setAnchors({0, 0}, {0, 0});
  icon.setPivot({0, 0});
  icon.setSizeDelta(kIconSize);
  // Centres the icon in the footer: (170 - 128) / 2 = 21 units from the bottom.
  icon.setAnchoredPosition({120, (kFooterHeight - kIconSize.y) / 2});
  fill(icon, kIconPlaceholder);
  // The placeholder icon: the advertised game's initial.
  words(stretch(icon.addChild("Interstitial icon initial")), initial(gameName), 72, kWhite);
  content.backFillIcon = &fill(stretch(icon.addChild("Interstitial icon picture")), kEmptySlot);
  // Starts 40 units right of the icon, at 120 + 128 + 40 = 288, and is as tall as the footer, so
  // the name lines up with the icon's middle.
  content.backFillGameName = &words(box(area, "Interstitial game name", {0, 0}, {1, 0},
                                        {120 + kIconSize.x + 40, 0}, {-120, kFooterHeight}),
                                    "", 44, kWhite, eng::TextAnchor::MiddleLeft);
  // Relies on buildBannerArea having set bannerImage; if the object or the slot is missing, the
  // content gets no banner picture to fill.
  if (eng::GameObject* banner = ads.bannerImage.get())
    if (eng::Transform* slot = banner->transform().find("House banner picture"))
      content.bannerImage = slot->gameObject().getComponent<eng::Image>();

  eng::RectTransform& clock = header.addChild("Interstitial clock");
  clock.setAnchors({1, 0.5f}, {1, 0.5f});
  clock.setPivot({1, 0.5f});
  clock.setSizeDelta(kClockSize);
  clock.setAnchoredPosition({-40, 0});
  eng::Image& dial = fill(clock, kDimWhite);
  dial.setType(eng::Image::Type::Filled);
  dial.setFillMethod(eng::Image::FillMethod::Radial360);
  dial.setFillAmount(0);
  ads.interstitialClock = &dial;

  // Added to the header after the clock so that it is drawn over it.
  eng::RectTransform& close = header.addChild("Interstitial close");
  close.setAnchors({1, 0.5f}, {1, 0.5f});
  close.setPivot({1, 0.5f});
  close.setSizeDelta(kCloseSize);
  close.setAnchoredPosition({-24, 0});
  fill(close, kCloseColour, true);
  words(stretch(close.addChild("Label")), "Close", 34, kWhite);
  eng::Button& button = close.gameObject().addComponent<eng::Button>();
  close.gameObject().setActive(false);
  ads.interstitialCloseButton = &button;
  eng::Ref<VXAds> facade(ads);
  button.onClick.add([facade] {
    VXAds* owner = facade.get();
    if (!owner) return;
    // The canvas is hidden before the completion is reported, so listeners that react to the
    // reward already find the interstitial gone.
    if (eng::Canvas* interstitial = owner->interstitialCanvas.get()) interstitial->gameObject().setActive(false);
    owner->VXAdMediation_FullAdCompleted();
  });
}

// Creates one bare child per enum entry, named by that entry. Code that picks a button for a store
// depends on these names, so they must follow the enum table.
void buildStoreButtons(eng::GameObject& root, VXAds& ads) {
  eng::GameObject& group = root.addChild("Store buttons");
  for (const auto& [target, name] : eng::text::EnumNames<VXPlatformTarget>::entries) {
    (void)target;
    ads.storeButtons.emplace_back(&group.addChild(std::string(name)));
  }
}

}  // namespace

VXAds& VXAdsToolkit::addTo(eng::GameObject& root, VXTools& tools, std::shared_ptr<VXToolsServices> others) {
  VXAdMediation& mediation = root.addComponent<VXAdMediation>();
  VXAds& ads = root.addComponent<VXAds>();
  ads.adMediation = &mediation;
  // The house ad's content sits on the toolkit object itself, so its downloads outlive every showing
  // of the interstitial; it stays disabled until the house network starts it with the ads.
  VXAdBackFill& content = root.addComponent<VXAdBackFill>();
  // Disabled before the builders run, while its image and text references are still unset.
  content.setEnabled(false);
  const std::string gameName = houseGameName(tools);
  buildBannerArea(root, ads, gameName);
  buildHouseInterstitial(root, ads, content, gameName);
  buildStoreButtons(root, ads);
  // `others` is moved into the new services object, so it must not be used after this line.
  auto services = std::make_shared<VXToolsAdsServices>(std::move(others));
  services->attach(ads);
  // Replaces the services the toolkit held before; a caller that still needs those has to pass
  // them in as `others`.
  tools.services = std::move(services);
  return ads;
}

// Looked up again on each call rather than cached. Callers must handle null, which also comes back
// when the toolkit object carries no facade.
VXAds* VXAdsToolkit::Ads() {
  VXTools* tools = VXTools::Instance();
  return tools ? tools->getComponent<VXAds>() : nullptr;
}
