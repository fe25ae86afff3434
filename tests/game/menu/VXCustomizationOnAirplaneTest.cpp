/*
 * Checks which texture an aircraft's fuselage shows once its customization is applied: a stored
 * paint if its size matches the original texture, otherwise the original. Tests that need a paint
 * first save it as a PNG into the engine's temporary data folder, because setCustomization looks
 * for it there. The fixture gives two fuselage renderers and a canopy one common material, so a
 * change made to that material itself, rather than to a replacement, would show.
 */
#include "game/menu/VXCustomizationOnAirplane.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "game/shell/VXMobileTextureIO.h"
#include "tests/support/TempDir.h"

namespace {

class CustomizationOnAirplaneTest : public ::testing::Test {
 protected:
  CustomizationOnAirplaneTest() : engine(config()) {
    // Saved paints are found under custom_votec351, which uses this name without "(Clone)".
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

  // Declared before the engine, because config() reads dir.path() while the engine is being
  // constructed and members are built in the order of declaration.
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
  // The original material still has no _BaseMap, and the canopy keeps that material, so the
  // texture went into the replacement alone.
  EXPECT_EQ(original->getTexture("_BaseMap"), nullptr);
  EXPECT_EQ(canopy->sharedMaterial(), original);
}

TEST_F(CustomizationOnAirplaneTest, AStoredPaintUnderTheKeyIsLoadedAndShown) {
  eng::Texture2D picture(4, 4);  // the original texture's size
  picture.fill({200, 10, 10, 255});
  ASSERT_TRUE(VXMobileTextureIO::SavePng(*picture.encodeToPNG(), "custom_votec351"));
  paint->setCustomization();
  ASSERT_NE(paint->customTexture, nullptr);
  EXPECT_EQ(paint->customTexture->width(), 4);
  EXPECT_EQ(paint->customTexture->getPixel32(1, 1).r, 200);
  EXPECT_EQ(fuselage(1).sharedMaterial()->getTexture("_BaseMap"), paint->customTexture);
}

// A paint of another size than the texture it would replace is refused from its header (an 8192 x
// 8192 file of a few hundred kilobytes used to take gigabytes and a minute), logged, and kept.
TEST_F(CustomizationOnAirplaneTest, AStoredPaintOfAnotherSizeIsRefusedAndKept) {
  eng::Texture2D picture(8, 8);
  ASSERT_TRUE(VXMobileTextureIO::SavePng(*picture.encodeToPNG(), "custom_votec351"));
  const auto file = dir.path() / "custom_votec351.png";
  // Read before setCustomization, so the comparison at the end shows that the refused file was
  // neither rewritten nor deleted.
  const std::string bytes = balsa::test::readFile(file);
  eng::log::Capture log;
  paint->setCustomization();
  EXPECT_EQ(paint->customTexture, nullptr);
  EXPECT_EQ(fuselage(0).sharedMaterial()->getTexture("_BaseMap"), paint->originalTexture);
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "8x8, not the paint's 4x4"));
  EXPECT_EQ(balsa::test::readFile(file), bytes);
}

TEST_F(CustomizationOnAirplaneTest, AnEmptyFuselageListChangesNothing) {
  // Leaves the canopy as the only listed renderer; the call must cope with an empty fuselage list
  // and not turn to the glass instead.
  paint->materialFuselagem.lstRenders.clear();
  paint->setTextureConfig(paint->originalTexture);
  EXPECT_EQ(canopy->sharedMaterial(), original);
}

}  // namespace
