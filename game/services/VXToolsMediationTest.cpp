/*
 * Builds the rows of a test panel from the facade's mediation and ties the banner to the panel
 * being enabled. start needs the mediation, the row model and the group, and makes no rows if one
 * is missing.
 */
#include "game/services/VXToolsMediationTest.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/services/VXAdMediation.h"
#include "game/services/VXAds.h"
#include "game/services/VXAdsToolkit.h"
#include "game/services/VXToolsMediationNetworkTest.h"
#include "game/shell/VXTools.h"

void VXToolsMediationTest::start() {
  VXAds* ads = VXAdsToolkit::Ads();
  VXAdMediation* mediation = ads ? ads->adMediation.get() : nullptr;
  eng::GameObject* group = mediationGroup.get();
  if (!mediation || !networkRowModel || !group) {
    eng::log::error("[VXToolsMediationTest] no mediation, row model or group: " + describe());
    return;
  }
  // A row may start ads work of its own; the list is copied so that it cannot change under the loop.
  const std::vector<eng::Ref<VXAdNetwork>> networks = mediation->adNetworks;
  // The network must be set before Initialize, which disables a row that has none. An empty entry
  // in the list therefore still gets a row, showing the error label.
  for (const auto& network : networks) {
    eng::GameObject* row = eng::instantiate(*networkRowModel, &group->transform());
    if (!row) continue;
    VXToolsMediationNetworkTest* test = row->getComponentInChildren<VXToolsMediationNetworkTest>(true);
    if (!test) continue;
    test->adNetwork = network;
    test->Initialize();
  }
}

void VXToolsMediationTest::onEnable() {
  if (VXAds* ads = VXAdsToolkit::Ads()) ads->ShowBanner();
}

// Looks only for a toolkit that already exists, and leaves quietly when there is none or it
// carries no ads component.
void VXToolsMediationTest::onDisable() {
  VXTools* tools = VXTools::existing();
  if (!tools) return;
  if (VXAds* ads = tools->getComponent<VXAds>()) ads->HideBanner();
}
