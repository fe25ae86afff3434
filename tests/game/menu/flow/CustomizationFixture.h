#pragma once
// The menu fixture with a paintable stand-in aircraft for the catalogue key "avistar" chosen in the
// settings (the customization takes only catalogue keys):
// two fuselage parts, unit quads facing -Z at z = 5 (part A at x 0..1, part B at x 2..3), sharing one
// 8×8 grey texture with texture coordinates equal to their local vertex positions; a canopy keeps
// its own material. Brush rays run along +Z.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/menu/VXCustomizationOnAirplane.h"
#include "game/menu/flow/VXCustomizationManager.h"
#include "game/shell/VXMessageOutsideASMDEF.h"
#include "game/shell/VXMessageScene.h"
#include "game/shell/VX_STATICS.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/game/shell/SceneRequests.h"

namespace balsa::test {

struct PaintStandInAircraft : VXAeromodeloInterface {
  void startCustom() override {}
  void updateCustom() override {}
  void setAirplaneSoundsDooplerLevel(float) override {}
};

inline std::shared_ptr<eng::Mesh> paintPartMesh() {
  eng::MeshData data;
  data.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  data.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  data.subMeshes = {{0, 3, 2, 0, 2, 1}};
  return std::make_shared<eng::Mesh>(std::move(data));
}

inline constexpr eng::Color32 kGrey{128, 128, 128, 255};

// `Paint` may be a VXCustomizationOnAirplane made to misbehave.
template <class Paint = VXCustomizationOnAirplane>
void registerPaintAircraft(eng::Resources& resources, const std::string& key, int textureWidth = 8) {
  resources.addPrefab("Aircrafts/" + key, [key, textureWidth] {
    auto root = std::make_unique<eng::GameObject>(key);
    root->addComponent<PaintStandInAircraft>();
    auto& paint = root->addComponent<Paint>();
    paint.originalTexture = std::make_shared<eng::Texture2D>(textureWidth, 8);
    paint.originalTexture->fill(kGrey);
    auto material = std::make_shared<eng::Material>();
    const std::shared_ptr<eng::Mesh> mesh = paintPartMesh();
    for (const auto& [name, x] : {std::pair{"PartA", 0.0f}, std::pair{"PartB", 2.0f}}) {
      eng::GameObject& part = root->addChild(name);
      part.transform().setLocalPosition({x, 0, 5});
      part.addComponent<eng::MeshFilter>().setSharedMesh(mesh);
      auto& renderer = part.addComponent<eng::MeshRenderer>();
      renderer.setSharedMaterial(material);
      paint.materialFuselagem.lstRenders.push_back(&renderer);
    }
    eng::GameObject& canopy = root->addChild("Canopy");
    canopy.addComponent<eng::MeshRenderer>().setSharedMaterial(std::make_shared<eng::Material>());
    paint.materialGlass.lstRenders.push_back(canopy.getComponent<eng::MeshRenderer>());
    return root;
  });
}

class CustomizationFixture : public MenuFixture {
 protected:
  CustomizationFixture() {
    VX_STATICS::resetToDefaults();
    registerPaintAircraft(engine.resources(), "avistar");
    store().setString("SELECTED_LAST_FAMILY", "PACKTRAINER");
    store().setString("SELECTED_LAST_AIRCRAFT-PACKTRAINER", "avistar");
  }
  ~CustomizationFixture() override {
    VX_STATICS::resetToDefaults();
  }

  // A manager that has prepared the aircraft (its start ran).
  VXCustomizationManager& openManager() {
    auto& m = eng::GameObject::create("Customization").addComponent<VXCustomizationManager>();
    m.painelSaving = &eng::GameObject::create("Saving");
    frames(1);
    return m;
  }

  SceneRequests requests;
};

}  // namespace balsa::test
