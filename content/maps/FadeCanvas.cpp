/*
 * Plays a full-screen fade by changing the alpha of a CanvasGroup above a black curtain. buildFade
 * makes the object and sets its fields, start() applies the first alpha, and update() runs the
 * fade, waits out the hold and then destroys the whole object.
 */
#include "content/maps/FadeCanvas.h"

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content {

void FadeCanvas::start() {
  if (group) group->setAlpha(from);
}

void FadeCanvas::update() {
  elapsed += eng::Time::unscaledDeltaTime();
  // With no duration the fade jumps straight to `to`, which also avoids dividing by zero.
  const float t = seconds > 0 ? eng::math::clamp01(elapsed / seconds) : 1;
  if (group) group->setAlpha(from + (to - from) * t);
  // With the default 1 s fade, the fade in goes after 1.5 s and the fade out after 1 s.
  if (elapsed >= seconds + holdSeconds) eng::destroy(&gameObject());
}

namespace {

std::unique_ptr<eng::GameObject> buildFade(const char* name, float from, float to, float hold) {
  auto root = std::make_unique<eng::GameObject>(name);
  root->useTransform<eng::RectTransform>();
  root->addComponent<eng::Canvas>().setSortingOrder(kFadeCanvasSortingOrder);
  root->addComponent<eng::CanvasScaler>().setReferenceResolution({1920, 1080});
  eng::CanvasGroup& group = root->addComponent<eng::CanvasGroup>();
  // Input passes through to what lies beneath while the fade plays.
  group.blocksRaycasts = false;
  group.setAlpha(from);
  eng::GameObject& curtain = root->addChild("Curtain");
  eng::RectTransform& rt = curtain.useTransform<eng::RectTransform>();
  // Anchored to opposite corners with no extra size, the curtain fills the canvas at any
  // resolution.
  rt.setAnchors({0, 0}, {1, 1});
  rt.setSizeDelta({0, 0});
  eng::Image& image = curtain.addComponent<eng::Image>();
  image.setColor(eng::Color::black());
  image.setRaycastTarget(false);
  FadeCanvas& fade = root->addComponent<FadeCanvas>();
  fade.from = from;
  fade.to = to;
  fade.holdSeconds = hold;
  fade.group = &group;
  return root;
}

}  // namespace

void registerFadeCanvases(eng::Resources& resources) {
  // The fade in holds its black a moment: the fly-by places it 1 s before it switches points and
  // places a fade out at the switch.
  resources.addPrefab(kFadeInCanvas, [] { return buildFade(kFadeInCanvas, 0, 1, 0.5f); });
  resources.addPrefab(kFadeOutCanvas, [] { return buildFade(kFadeOutCanvas, 1, 0, 0); });
}

}  // namespace content
