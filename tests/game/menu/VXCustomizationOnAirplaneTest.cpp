/*
 * Builds a small airplane, two fuselage renderers and a canopy sharing one material, and checks
 * how a paint reaches it. setCustomization looks for a stored picture and falls back to
 * originalTexture when there is none. In both cases the texture lands on a new material that the
 * fuselage renderers share, while the canopy keeps the old one.
 */
#include "game/menu/VXCustomizationOnAirplane.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "game/shell/VXMobileTextureIO.h"
#include "tests/support/TempDir.h"

namespace {

class CustomizationOnAirplaneTest : public ::testing::Test {
 protected:
  CustomizationOnAirplaneTest() : engine(config()) {
    eng::GameObject& root = eng::GameObject::create("votec351(Clone)");
    paint = &root.addComponent<VXCustomizationOnAirplane>();
    paint->originalTexture = std::make_shared<eng::Texture2D>(4, 4);
    original = std::make_shared<eng::Material>("Standard");
    for (const char* name : {"Fuselage", "Wing"}) {
      auto& r = root.addChild(name).addComponent<eng::MeshRenderer>();
      r.setSharedMaterial(original);
      paint->materialFuselagem.lstRenders.push_back(&r);
    }
    canopy = &root.addChild("Canopy").addComponent<eng::MeshRenderer>();
    canopy->setSharedMaterial(original);
    paint->materialGlass.lstRenders.push_back(canopy);
  }
  eng::EngineConfig config() {
    eng::EngineConfig c;
    c.dataDir = dir.path();
    return c;
  }
  eng::Renderer& fuselage(int i) const { return *paint->materialFuselagem.lstRenders[static_cast<std::size_t>(i)]; }

  // Declared before engine because config() reads dir.path() while engine is being constructed,
  // and members are built in declaration order.
  balsa::test::TempDir dir;
  eng::Engine engine;
  VXCustomizationOnAirplane* paint = nullptr;
  std::shared_ptr<eng::Material> original;
  eng::MeshRenderer* canopy = nullptr;
};

TEST_F(CustomizationOnAirplaneTest, WithoutAStoredPaintTheFuselageShowsTheOriginalTexture) {
  paint->setCustomization();
  EXPECT_EQ(paint->customTexture, nullptr);
  const auto applied = fuselage(0).sharedMaterial();
  ASSERT_NE(applied, original);  // a fresh material, shared by every fuselage renderer
  EXPECT_EQ(fuselage(1).sharedMaterial(), applied);
  EXPECT_EQ(applied->getTexture("_BaseMap"), paint->originalTexture);
  // The authored material must not receive the texture, since the canopy still draws with it.
  EXPECT_EQ(original->getTexture("_BaseMap"), nullptr);
  EXPECT_EQ(canopy->sharedMaterial(), original);
}

TEST_F(CustomizationOnAirplaneTest, AStoredPaintUnderTheKeyIsLoadedAndShown) {
  eng::Texture2D picture(8, 8);
  picture.fill({200, 10, 10, 255});
  // The root is named "votec351(Clone)" but the picture is found under "custom_votec351", so the
  // clone suffix is not part of the key.
  ASSERT_TRUE(VXMobileTextureIO::SavePng(*picture.encodeToPNG(), "custom_votec351"));
  paint->setCustomization();
  ASSERT_NE(paint->customTexture, nullptr);
  // The stored picture is 8 wide and the original 4, so the width tells which one was loaded.
  EXPECT_EQ(paint->customTexture->width(), 8);
  EXPECT_EQ(fuselage(1).sharedMaterial()->getTexture("_BaseMap"), paint->customTexture);
}

TEST_F(CustomizationOnAirplaneTest, AnEmptyFuselageListChangesNothing) {
  paint->materialFuselagem.lstRenders.clear();
  paint->setTextureConfig(paint->originalTexture);
  EXPECT_EQ(canopy->sharedMaterial(), original);
}

}  // namespace
