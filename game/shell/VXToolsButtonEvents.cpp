/*
 * Forwards each button action to the toolkit's service object, and does nothing when there is no
 * toolkit or no service.
 */
#include "game/shell/VXToolsButtonEvents.h"

#include "game/shell/VXTools.h"

namespace {

// Instance may create the toolkit on the first click. The pointer stays owned by the toolkit, so
// use it within the call.
VXToolsServices* services() {
  VXTools* tools = VXTools::Instance();
  return tools ? tools->services.get() : nullptr;
}

}  // namespace

void VXToolsButtonEvents::ShowMoreGames() {
  if (VXToolsServices* s = services()) s->showMoreGames();
}

void VXToolsButtonEvents::ShowInterstitial() {
  if (VXToolsServices* s = services()) s->showInterstitial();
}

void VXToolsButtonEvents::ShowRateApp() {
  if (VXToolsServices* s = services()) s->showRateApp();
}

void VXToolsButtonEvents::ShowEmailFeedback() {
  if (VXToolsServices* s = services()) s->sendEmail("[REVIEW] ");
}

void VXToolsButtonEvents::ShowBanner() {
  if (VXToolsServices* s = services()) s->showBanner();
}

void VXToolsButtonEvents::HideBanner() {
  if (VXToolsServices* s = services()) s->hideBanner();
}
