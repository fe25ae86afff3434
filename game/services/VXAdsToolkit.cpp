/*
 * Builds the ad objects under the toolkit's root in code and wires them into the facade's public
 * fields. addTo() adds the mediation and the facade first, since the build steps store their
 * results in the facade, then builds the banner area, the house interstitial and the store
 * buttons, and last hands the ad services to the toolkit. The banner area must come before the
 * interstitial, whose content takes over the banner's image. Button handlers keep Refs to their
 * targets and do nothing once these are gone.
 */
#include "game/services/VXAdsToolkit.h"

#include <string>
#include <utility>

#include "engine/core/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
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
// Higher than the banner's 900, so a full-screen ad covers the banner too.
constexpr int kInterstitialSortingOrder = 1000;

eng::RectTransform& stretch(eng::RectTransform& rect) {
  rect.setAnchors({0, 0}, {1, 1});
  rect.setOffsetMin({0, 0});
  rect.setOffsetMax({0, 0});
  return rect;
}

eng::Canvas& overlayCanvas(eng::GameObject& root, const std::string& name, int sortingOrder) {
  eng::GameObject& object = root.addChild(name);
  stretch(object.useTransform<eng::RectTransform>());
  eng::Canvas& canvas = object.addComponent<eng::Canvas>();
  canvas.setRenderMode(eng::Canvas::RenderMode::ScreenSpaceOverlay);
  canvas.setSortingOrder(sortingOrder);
  return canvas;
}

// A square button of `size` canvas units in the top corner on `side` (-1 left, +1 right), below the
// banner strip's bottom edge.
eng::GameObject& cornerButton(eng::RectTransform& parent, const std::string& name, float side, float size) {
  eng::RectTransform& rect = parent.addChild(name);
  const float x = side < 0 ? 0.0f : 1.0f;
  rect.setAnchors({x, 0}, {x, 0});
  // With the anchor on the parent's bottom edge and the pivot at the button's top, the button
  // hangs just below the parent. For side 1 both x values are 1, so its right edge lines up with
  // the parent's.
  rect.setPivot({x, 1});
  rect.setSizeDelta({size, size});
  rect.gameObject().addComponent<eng::Image>().setColor({0.1f, 0.1f, 0.1f, 0.8f});
  rect.gameObject().addComponent<eng::Button>();
  rect.gameObject().setActive(false);
  return rect.gameObject();
}

void buildBannerArea(eng::GameObject& root, VXAds& ads) {
  eng::Canvas& canvas = overlayCanvas(root, "Banner canvas", kBannerSortingOrder);
  ads.bannerCanvas = &canvas;
  eng::RectTransform& area = canvas.gameObject().useTransform<eng::RectTransform>();
  // A strip along the top edge; the facade moves its upper corner to the banner height.
  eng::RectTransform& background = area.addChild("Banner background");
  background.setAnchors({0, 1}, {1, 1});
  background.setPivot({0.5f, 1});
  background.setOffsetMin({0, 0});
  background.setOffsetMax({0, 0});
  background.gameObject().addComponent<eng::Image>().setColor({0, 0, 0, 1});
  ads.bannerBackground = &background;
  eng::RectTransform& image = stretch(background.addChild("House banner"));
  image.gameObject().addComponent<eng::Image>();
  image.gameObject().setActive(false);
  ads.bannerImage = &image.gameObject();
  ads.closeAdsButtonLeft = &cornerButton(background, "Close ads left", -1, 48);
  ads.closeAdsButtonRight = &cornerButton(background, "Close ads right", 1, 48);
  // Stays off until the facade's ShowBannerInvoke() turns it on.
  canvas.gameObject().setActive(false);
}

void buildHouseInterstitial(eng::GameObject& root, VXAds& ads) {
  eng::Canvas& canvas = overlayCanvas(root, "Interstitial canvas", kInterstitialSortingOrder);
  ads.interstitialCanvas = &canvas;
  eng::RectTransform& area = canvas.gameObject().useTransform<eng::RectTransform>();
  eng::RectTransform& picture = stretch(area.addChild("Interstitial image"));
  // The house ad's content: its picture, icon and name, and the banner's picture; pressing the
  // picture opens the advertised game.
  VXAdBackFill& content = area.gameObject().addComponent<VXAdBackFill>();
  content.backFillImage = &picture.gameObject().addComponent<eng::Image>();
  eng::Ref<VXAdBackFill> house(content);
  picture.gameObject().addComponent<eng::Button>().onClick.add([house] {
    if (VXAdBackFill* c = house.get()) c->OpenBackFillBanner();
  });
  eng::RectTransform& icon = area.addChild("Interstitial icon");
  icon.setAnchors({0, 0}, {0, 0});
  icon.setPivot({0, 0});
  icon.setSizeDelta({128, 128});
  icon.setAnchoredPosition({24, 24});
  content.backFillIcon = &icon.gameObject().addComponent<eng::Image>();
  eng::RectTransform& name = area.addChild("Interstitial game name");
  name.setAnchors({0, 0}, {1, 0});
  name.setPivot({0, 0});
  // The left edge is 24 + 128 + 24 = 176: the icon's margin, its width and a gap. The top at 24 +
  // 128 = 152 is level with the icon's.
  name.setOffsetMin({176, 24});
  name.setOffsetMax({-24, 152});
  content.backFillGameName = &name.gameObject().addComponent<eng::Text>();
  // The image is set by buildBannerArea(), which must have run; otherwise the content gets no
  // banner image.
  if (eng::GameObject* banner = ads.bannerImage.get()) content.bannerImage = banner->getComponent<eng::Image>();
  eng::RectTransform& clock = area.addChild("Interstitial clock");
  clock.setAnchors({1, 1}, {1, 1});
  clock.setPivot({1, 1});
  clock.setSizeDelta({64, 64});
  eng::Image& fill = clock.gameObject().addComponent<eng::Image>();
  // The house network raises the fill amount from 0 towards 1 as its countdown runs, so the image
  // has to be of the filled kind.
  fill.setType(eng::Image::Type::Filled);
  fill.setFillMethod(eng::Image::FillMethod::Radial360);
  fill.setFillAmount(0);
  ads.interstitialClock = &fill;
  eng::GameObject& close = cornerButton(area, "Interstitial close", 1, 64);
  // cornerButton() anchors to the parent's bottom edge, which here is the bottom of the whole
  // canvas, so the anchor moves to the top. With the pivot at {1, 1} and a size of 64 the button
  // lands on the same square as the clock.
  close.useTransform<eng::RectTransform>().setAnchors({1, 1}, {1, 1});
  eng::Button& button = *close.getComponent<eng::Button>();
  ads.interstitialCloseButton = &button;
  eng::Ref<VXAds> facade(ads);
  button.onClick.add([facade] {
    VXAds* owner = facade.get();
    if (!owner) return;
    // Hidden before the end is reported: a reward handler may open the next full-screen ad, and
    // hiding afterwards would close that one.
    if (eng::Canvas* interstitial = owner->interstitialCanvas.get()) interstitial->gameObject().setActive(false);
    owner->VXAdMediation_FullAdCompleted();
  });
}

void buildStoreButtons(eng::GameObject& root, VXAds& ads) {
  eng::GameObject& group = root.addChild("Store buttons");
  for (const auto& [target, name] : eng::text::EnumNames<VXPlatformTarget>::entries) {
    (void)target;
    // The name is the link: the facade's AwakeCustom() compares it with the current platform's
    // enum name and leaves only the matching button active.
    ads.storeButtons.emplace_back(&group.addChild(std::string(name)));
  }
}

}  // namespace

VXAds& VXAdsToolkit::addTo(eng::GameObject& root, VXTools& tools, std::shared_ptr<VXToolsServices> others) {
  VXAdMediation& mediation = root.addComponent<VXAdMediation>();
  VXAds& ads = root.addComponent<VXAds>();
  ads.adMediation = &mediation;
  buildBannerArea(root, ads);
  buildHouseInterstitial(root, ads);
  buildStoreButtons(root, ads);
  auto services = std::make_shared<VXToolsAdsServices>(std::move(others));
  // Attached before the toolkit receives the services, so it never holds them without a facade.
  services->attach(ads);
  tools.services = std::move(services);
  return ads;
}

VXAds* VXAdsToolkit::Ads() {
  VXTools* tools = VXTools::Instance();
  return tools ? tools->getComponent<VXAds>() : nullptr;
}
