#pragma once
// The developer scene's network panel: one row per network of the facade's mediation, in priority
// order, made once before the first frame. While the panel is enabled the facade's banner is asked
// for; disabling the panel hides it again.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

class VXToolsMediationTest : public eng::Behaviour {
 public:
  std::shared_ptr<const eng::Prefab> networkRowModel;  // carries a VXToolsMediationNetworkTest
  eng::Ref<eng::GameObject> mediationGroup;             // parent of the rows

  void start() override;
  void onEnable() override;
  void onDisable() override;

  std::string typeName() const override { return "VXToolsMediationTest"; }
};
