/*
 * Builds two full-screen black canvases in code and registers each as a prefab under its own name.
 * Both start from the same curtain, which returns the root and hands its canvas group back through
 * the reference parameter. Each builder then adds its own fader to that root and points it at this
 * group, so the alpha of one component governs the whole picture.
 */
#include "content/maps/FadeCanvas.h"

#include <memory>

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/session/VXUICanvasGroupFadeIn.h"
#include "game/session/VXUICanvasGroupFadeOut.h"

namespace content {
namespace {

// A black curtain over everything; the canvas group starts opaque (the fade in makes it clear first).
std::unique_ptr<eng::GameObject> curtain(const char* name, eng::CanvasGroup*& group) {
  auto root = std::make_unique<eng::GameObject>(name);
  root->useTransform<eng::RectTransform>();
  root->addComponent<eng::Canvas>().setSortingOrder(kFadeCanvasSortingOrder);
  root->addComponent<eng::CanvasScaler>().setReferenceResolution({1920, 1080});
  group = &root->addComponent<eng::CanvasGroup>();
  // Neither the group nor the image below takes raycasts, so pointer input still reaches the
  // canvases underneath, although this one sorts above them.
  group->blocksRaycasts = false;
  group->setAlpha(1);
  eng::GameObject& black = root->addChild("Curtain");
  eng::RectTransform& rt = black.useTransform<eng::RectTransform>();
  rt.setAnchors({0, 0}, {1, 1});
  rt.setSizeDelta({0, 0});
  eng::Image& image = black.addComponent<eng::Image>();
  image.setColor(eng::Color::black());
  image.setRaycastTarget(false);
  return root;
}

std::unique_ptr<eng::GameObject> fadeIn() {
  eng::CanvasGroup* group = nullptr;
  auto root = curtain(kFadeInCanvas, group);
  auto& fade = root->addComponent<VXUICanvasGroupFadeIn>();
  // This fader takes a duration in seconds, while the one in fadeOut takes a rate: at 1 alpha per
  // second a full curtain needs one second.
  fade.time = kFadeInSeconds;
  fade.canvasGroup = group;
  return root;
}

std::unique_ptr<eng::GameObject> fadeOut() {
  eng::CanvasGroup* group = nullptr;
  auto root = curtain(kFadeOutCanvas, group);
  auto& fade = root->addComponent<VXUICanvasGroupFadeOut>();
  fade.speed = kFadeOutPerSecond;
  fade.canvasGroup = group;
  return root;
}

}  // namespace

void registerFadeCanvases(eng::Resources& resources) {
  resources.addPrefab(kFadeInCanvas, fadeIn);
  resources.addPrefab(kFadeOutCanvas, fadeOut);
}

}  // namespace content
