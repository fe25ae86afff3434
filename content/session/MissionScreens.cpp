/*
 * Builds the mission's end screens, countdown and time-trial clock as detached object trees. The
 * first three are registered as prefab builders under their names, while the time-trial canvas is
 * built directly because it needs its seconds. Both end screens start from endScreen, which lays
 * out a stripe and a panel; the caller then adds its screen component, hands it the two canvas
 * groups to fade, and puts in buttons that call back into that component.
 */
#include "content/session/MissionScreens.h"

#include <memory>
#include <string>

#include "content/session/MissionUi.h"
#include "content/ui/UiBlocks.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "game/session/VXMissionFailed.h"
#include "game/session/VXUIMissionComplete.h"
#include "game/session/VXUIMissionTimer.h"
#include "game/session/VXUITimeTrial.h"

namespace content {
namespace {

using eng::Color;
using eng::Vector2;
using namespace missionui;
using namespace ui;

// The end screens' own shade and panels, lighter than the palette's dialogs.
constexpr Color kScreenShade{0, 0, 0, 0.55f};
constexpr Color kFailedStripe{0.72f, 0.12f, 0.1f, 0.92f};
// The countdown's clock face uses this green too, so a change here recolours both.
constexpr Color kCompleteStripe{0.1f, 0.55f, 0.25f, 0.92f};
constexpr Color kScreenPanel{0.06f, 0.09f, 0.13f, 0.9f};
constexpr Vector2 kStripeSize{0, 200};  // full width
// Centred on kPanelY, the panel spans 150 to 370 under the middle, which leaves 25 units below the
// retry button.
constexpr Vector2 kPanelSize{900, 220};
// Below the HUD's retry button, which stays on screen after a crash (it spans 15 to 125 under the middle).
constexpr float kPanelY = -260;

// Plain pointers into the tree under the root given to endScreen; they own nothing and hold only
// while that root lives.
struct EndScreenParts {
  eng::CanvasGroup* stripe;
  eng::CanvasGroup* bonus;
  eng::RectTransform* panel;
};

// The shade and stripe at the middle of the screen, and the panel below it; both groups start clear.
EndScreenParts endScreen(eng::GameObject& root, const Color& stripeColor, const std::string& title) {
  // The cast relies on canvasRoot having given the root a RectTransform.
  auto& canvas = static_cast<eng::RectTransform&>(root.transform());
  eng::RectTransform& stripeRt = span(canvas, "Stripe", {0, 0.5f}, {1, 0.5f}, kStripeSize, {0, 120});
  auto& stripe = stripeRt.gameObject().addComponent<eng::CanvasGroup>();
  image(stretch(stripeRt, "Shade"), kScreenShade);
  // 40 units less than the stripe's 200 leaves a band 160 tall, with the shade showing 20 above
  // and below it.
  image(span(stripeRt, "Band", {0, 0}, {1, 1}, {0, -40}, {0, 0}), stripeColor);
  label(stretch(stripeRt, "Title"), title, 96, kText).setFontStyle(eng::Text::FontStyle::Bold);
  stripe.setAlpha(0);
  eng::RectTransform& panel = span(canvas, "PainelBonus", {0.5f, 0.5f}, {0.5f, 0.5f}, kPanelSize, {0, kPanelY});
  // The group sits on the panel itself, so its alpha also covers the buttons the callers add under
  // it later.
  auto& bonus = panel.gameObject().addComponent<eng::CanvasGroup>();
  image(panel, kScreenPanel);
  bonus.setAlpha(0);
  return {&stripe, &bonus, &panel};
}

std::unique_ptr<eng::GameObject> failedScreen() {
  auto root = canvasRoot(kMissionFailedCanvas, kMissionEndSortingOrder);
  EndScreenParts parts = endScreen(*root, kFailedStripe, "MISSION FAILED");
  auto& screen = root->addComponent<VXMissionFailed>();
  screen.stripe = *parts.stripe;
  screen.painelBonus = *parts.bonus;
  // The buttons hold a Ref and test it on each click, so a click does nothing once the screen
  // component is gone.
  const eng::Ref<VXMissionFailed> target(screen);
  button(*parts.panel, "ButtonRestart", {-200, 0}, "Restart", [target] {
    if (VXMissionFailed* s = target.get()) s->onRestartPressed();
  });
  button(*parts.panel, "ButtonMainMenu", {200, 0}, "Main Menu", [target] {
    if (VXMissionFailed* s = target.get()) s->onMainMenuPressed();
  });
  return root;
}

std::unique_ptr<eng::GameObject> completeScreen() {
  auto root = canvasRoot(kMissionCompleteCanvas, kMissionEndSortingOrder);
  EndScreenParts parts = endScreen(*root, kCompleteStripe, "MISSION COMPLETE");
  auto& screen = root->addComponent<VXUIMissionComplete>();
  screen.stripe = *parts.stripe;
  screen.painelBonus = *parts.bonus;
  const eng::Ref<VXUIMissionComplete> target(screen);
  button(*parts.panel, "ButtonContinue", {0, 0}, "Continue", [target] {
    if (VXUIMissionComplete* s = target.get()) s->missionCompleteDone();
  });
  return root;
}

std::unique_ptr<eng::GameObject> timerCanvas() {
  auto root = canvasRoot(kMissionTimerCanvas, kMissionTimerSortingOrder);
  auto& canvas = static_cast<eng::RectTransform&>(root->transform());
  // Anchor and pivot are both at the top middle, so the clock hangs from 330 to 490 units below
  // the screen's top edge.
  eng::RectTransform& clock = span(canvas, "Clock", {0.5f, 1}, {0.5f, 1}, {160, 160}, {0, -330}, {0.5f, 1});
  image(clock, kScreenPanel);
  eng::Image& face = image(span(clock, "Fill", {0, 0}, {1, 1}, {-20, -20}, {0, 0}), kCompleteStripe);
  // The radial fill method takes effect only on an image of type Filled.
  face.setType(eng::Image::Type::Filled);
  face.setFillMethod(eng::Image::FillMethod::Radial360);
  auto& countdown = root->addComponent<VXUIMissionTimer>();
  countdown.imageTimer = face;
  countdown.textTimer = label(stretch(clock, "Seconds"), "30", 64, kText);
  countdown.textTimer->setFontStyle(eng::Text::FontStyle::Bold);
  return root;
}

}  // namespace

std::unique_ptr<eng::GameObject> buildTimeTrialCanvas(float seconds) {
  auto root = canvasRoot(kTimeTrialCanvas, kMissionTimerSortingOrder);
  auto& canvas = static_cast<eng::RectTransform&>(root->transform());
  eng::RectTransform& clock = span(canvas, "Clock", {0.5f, 1}, {0.5f, 1}, {220, 80}, {0, -290}, {0.5f, 1});
  image(clock, kScreenPanel);
  auto& trial = root->addComponent<VXUITimeTrial>();
  trial.timer = seconds;
  trial.startTimer = true;
  // Formatted from the same seconds the timer starts with, so a 90-second trial already reads 1:30
  // before its first update.
  trial.textTime = label(stretch(clock, "Time"), VXUITimeTrial::format(seconds), 56, kText);
  trial.textTime->setFontStyle(eng::Text::FontStyle::Bold);
  return root;
}

void registerMissionScreens(eng::Resources& resources) {
  resources.addPrefab(kMissionFailedCanvas, failedScreen);
  resources.addPrefab(kMissionCompleteCanvas, completeScreen);
  resources.addPrefab(kMissionTimerCanvas, timerCanvas);
}

}  // namespace content
