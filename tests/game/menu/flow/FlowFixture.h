#pragma once
// The menu fixture with the shared statics reset, stepped seconds of game time, and small stand-ins
// for the aircraft models "Aircrafts/<key>": a base-class aircraft with a body, colliders, a wheel, a
// renderer, a flight script and its paint.

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/VXCustomizationOnAirplaneInterface.h"
#include "game/shell/VX_STATICS.h"
#include "tests/game/menu/MenuFixture.h"

namespace balsa::test {

struct StandInAircraft : VXAeromodeloInterface {
  void startCustom() override {}
  void updateCustom() override {}
  void setAirplaneSoundsDooplerLevel(float) override {}
};

// A script of the flight model: it must be switched off on a display model.
struct StandInFlightScript : eng::Behaviour {
  int updates = 0;
  void update() override { ++updates; }
};

// Named as the real paint component, the one script a display model keeps.
struct VXCustomizationOnAirplane : VXCustomizationOnAirplaneInterface {
  int applied = 0;
  void setCustomization() override { ++applied; }
  std::string typeName() const override { return "VXCustomizationOnAirplane"; }
};

inline void registerStandInAircraft(eng::Resources& resources, const std::string& key, float wingspan = 3.33f) {
  resources.addPrefab("Aircrafts/" + key, [key, wingspan] {
    auto root = std::make_unique<eng::GameObject>(key);
    auto& plane = root->addComponent<StandInAircraft>();
    plane.aircraftName = key + " name";
    plane.Wingspan = wingspan;
    root->addComponent<eng::Rigidbody>();
    root->addComponent<eng::BoxCollider>();
    root->addComponent<StandInFlightScript>();
    root->addComponent<VXCustomizationOnAirplane>();
    eng::GameObject& gear = root->addChild("GearRight");
    gear.addComponent<eng::WheelCollider>();
    plane.gearRight = gear.transform();
    eng::GameObject& hidden = root->addChild("Hidden");
    hidden.addComponent<eng::BoxCollider>();
    hidden.addComponent<eng::MeshRenderer>();
    hidden.setActive(false);
    root->addChild("Body").addComponent<eng::MeshRenderer>();
    return root;
  });
}

class FlowFixture : public MenuFixture {
 protected:
  FlowFixture() { VX_STATICS::resetToDefaults(); }
  ~FlowFixture() override { VX_STATICS::resetToDefaults(); }

  // Whole frames of 1/60 s covering at least `s` seconds of game time.
  void seconds(float s) { frames(static_cast<int>(s * 60.0f) + 1); }
};

}  // namespace balsa::test
