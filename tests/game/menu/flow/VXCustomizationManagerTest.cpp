/*
 * Drives the customization manager through a simulated engine: open it on a stored aircraft key,
 * paint with brush rays, save or reset, then check the stored PNG, the aircraft and the scene
 * requests. Saving and resetting advance by frames, so a test must run the clock between a call
 * and its checks; onSavePressed is the exception and has its file ready on return. The aircraft
 * key has to be in the store before openManager, which picks the aircraft from it. The last two
 * tests call static helpers and need no fixture.
 */
#include "game/menu/flow/VXCustomizationManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/physics/MeshCollider.h"
#include "game/shell/VXMobileTextureIO.h"
#include "sdk/painting/PaintSphere.h"
#include "tests/game/menu/flow/CustomizationFixture.h"

namespace {

using balsa::test::kGrey;
using eng::Color32;

class VXCustomizationManagerTest : public balsa::test::CustomizationFixture {
 protected:
  // A hard round brush of texture radius 0.2 at world (x, y) along +Z.
  static void paint(const eng::Color& c, float x, float y) {
    // Coordinates double as texture positions: part A starts at x = 0 and part B at x = 2. On an 8
    // texel wide texture, 0.25 lands at 0.25 * 8 = 2 and the radius spans 0.2 * 8 = 1.6 texels, so
    // texel (1,1) is covered while (6,1) is not.
    auto& brush = eng::GameObject::create("Brush").addComponent<sdk::painting::PaintSphere>();
    brush.color = c;
    brush.radius = 0.2f;
    brush.hardness = 100;
    // A fatal assertion returns from this helper only. If the ray misses, the test is marked as
    // failed but the caller carries on with its remaining steps.
    ASSERT_TRUE(brush.paintFromRay({x, y, 0}, {0, 0, 1}));
  }
  // Runs the whole save sequence.
  void saveAll(VXCustomizationManager& m, bool toMenu) {
    // The two frames take saveStep to 1 and then 2, where the file is written. The sequence ends
    // only after a further wait, which the 2.1 seconds outlast.
    m.saveWithThread(toMenu);
    frames(2);
    seconds(2.1f);
  }
  // Counts 60 frames to the second. The cast cuts fractions off, so the extra frame keeps the wait
  // from falling short: 2.1f * 60 comes out just below 126, is cut to 125, and becomes 126 again.
  void seconds(float s) { frames(static_cast<int>(s * 60.0f) + 1); }
  // Reads the file anew on each call and gives null when there is none. The name is fixed to one
  // aircraft, so tests that select another key call the loader themselves.
  std::shared_ptr<eng::Texture2D> stored() { return VXMobileTextureIO::LoadPngFromPersistent("custom_avistar"); }
};

TEST_F(VXCustomizationManagerTest, PreparesThePaintablePartsAndAReferenceOutOfReach) {
  VXCustomizationManager& m = openManager();
  ASSERT_TRUE(m.instantiated);
  EXPECT_EQ(m.instantiated->name(), "avistar");
  EXPECT_EQ(m.airplaneName, "avistar");
  ASSERT_EQ(m.lstPaintableTextures.size(), 2u);
  for (const auto& part : m.lstPaintableTextures) {
    ASSERT_TRUE(part);
    EXPECT_EQ(part->undoStateLimit, 10);
    EXPECT_EQ(part->undoMode, sdk::painting::UndoMode::FullTextureCopy);
    EXPECT_FALSE(part->getComponent<eng::MeshCollider>()->convex());
    EXPECT_EQ(part->texture()->getPixel32(3, 3), kGrey);
  }
  ASSERT_TRUE(m.originalPaintableMeshTexture);
  EXPECT_EQ(m.originalPaintableMeshTexture->name(), "OriginalCube");
  // The test brushes shoot from x and y values below 3, so at this distance their rays cannot mark
  // the reference that the merge compares against.
  EXPECT_EQ(m.originalPaintableMeshTexture->transform().position(), eng::Vector3(10000, 10000, 10000));
  EXPECT_FALSE(m.instantiated->getComponent<balsa::test::PaintStandInAircraft>()->enabled());
}

TEST_F(VXCustomizationManagerTest, SaveMergesThePartsWritesTheFileAndTheAircraftShowsItNextTime) {
  VXCustomizationManager& m = openManager();
  paint(eng::Color::red(), 0.25f, 0.25f);   // part A, lower left
  paint(eng::Color::red(), 0.75f, 0.75f);   // part A, upper right
  paint(eng::Color::blue(), 2.25f, 0.25f);  // part B, the same texels as A's lower left
  // Switched on by hand so that the later check can see the save sequence switch it off.
  m.painelSaving->setActive(true);
  m.saveWithThread(true);
  frames(1);
  EXPECT_EQ(m.saveStep, 1);
  EXPECT_FALSE(stored());  // not yet merged
  frames(1);
  EXPECT_EQ(m.saveStep, 2);
  const auto saved = stored();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width(), 8);
  EXPECT_EQ(saved->getPixel32(1, 1), (Color32{0, 0, 255, 255}));  // the later part wins
  // A part overrides the merged picture only where it differs from the reference. B is still grey
  // at (6,6), so it does not wipe out A's red although it is merged later.
  EXPECT_EQ(saved->getPixel32(6, 6), (Color32{255, 0, 0, 255}));  // untouched on B: A's paint stays
  EXPECT_EQ(saved->getPixel32(6, 1), kGrey);
  // The file exists by now, but the menu is requested only when the sequence ends.
  EXPECT_TRUE(requests.seen.empty());
  seconds(2.1f);
  EXPECT_EQ(m.saveStep, -1);
  EXPECT_FALSE(m.painelSaving->activeSelf());
  EXPECT_EQ(requests.seen, std::vector{VX_STATICS::SCENES::MENU_SCENE});
  auto* shown = m.instantiated->getComponent<VXCustomizationOnAirplane>();
  ASSERT_TRUE(shown->customTexture);
  EXPECT_EQ(shown->customTexture->getPixel32(6, 6), (Color32{255, 0, 0, 255}));

  // Another copy of the same aircraft shows the stored paint.
  eng::GameObject* again = eng::instantiate("Aircrafts/avistar");
  ASSERT_NE(again, nullptr);
  again->setName("avistar");
  auto* copy = again->getComponent<VXCustomizationOnAirplane>();
  copy->setCustomization();
  ASSERT_TRUE(copy->customTexture);
  EXPECT_EQ(copy->customTexture->getPixels32(), saved->getPixels32());
}

// The change is the sum of the absolute differences in red, green and blue against a reference of
// 128 per channel. {130,130,130} gives 2+2+2 = 6 and is dropped, {131,130,130} gives 3+2+2 = 7 and
// is kept. {126,131,126} also gives 7, because differences in opposite directions add up instead
// of cancelling. Alpha does not count, but it is copied along once the colour qualifies.
TEST_F(VXCustomizationManagerTest, OnlyColourChangesOfSevenOrMoreCountAsPaint) {
  struct Case {
    const char* name;
    Color32 painted;
    Color32 expected;
  };
  const Case cases[] = {
      {"SixInTotalKeepsTheReference", {130, 130, 130, 255}, kGrey},
      {"SevenInTotalTakesThePaint", {131, 130, 130, 255}, {131, 130, 130, 255}},
      {"SevenSpreadOverChannels", {126, 131, 126, 255}, {126, 131, 126, 255}},
      {"AlphaAloneIsNotSaved", {128, 128, 128, 0}, kGrey},
      {"PaintedAlphaComesAlong", {0, 0, 0, 10}, {0, 0, 0, 10}},
  };
  VXCustomizationManager& m = openManager();
  int x = 0;
  for (const Case& c : cases) {
    const auto texture = m.lstPaintableTextures[0]->texture();
    // Gives each case its own texel, columns 0 to 4 of row 2. The checking loop has to walk the
    // cases in the same order to read the matching texel.
    texture->setPixel32(x++, 2, c.painted);
  }
  m.onSavePressed();
  const auto saved = stored();
  ASSERT_TRUE(saved);
  x = 0;
  for (const Case& c : cases) EXPECT_EQ(saved->getPixel32(x++, 2), c.expected) << c.name;
}

TEST_F(VXCustomizationManagerTest, ResetDeletesTheFileAndShowsTheAircraftUnpainted) {
  VXCustomizationManager& m = openManager();
  paint(eng::Color::red(), 0.25f, 0.25f);
  saveAll(m, false);
  ASSERT_TRUE(stored());
  EXPECT_TRUE(requests.seen.empty());
  // Kept for comparing addresses only. The manager's handle is empty after the first reset frame,
  // so this pointer must not be dereferenced from then on.
  eng::GameObject* before = m.instantiated.get();

  m.loadDefault();
  frames(1);  // the stored paint goes
  EXPECT_FALSE(stored());
  EXPECT_FALSE(m.instantiated);
  frames(1);  // the aircraft comes back
  ASSERT_TRUE(m.instantiated);
  EXPECT_NE(m.instantiated.get(), before);
  auto* shown = m.instantiated->getComponent<VXCustomizationOnAirplane>();
  EXPECT_EQ(shown->customTexture, nullptr);
  ASSERT_EQ(m.lstPaintableTextures.size(), 2u);
  EXPECT_EQ(m.lstPaintableTextures[0]->texture()->getPixel32(1, 1), kGrey);
  // Rebuilding the aircraft must not leave a second manager or a second reference cube behind.
  EXPECT_EQ(eng::findObjectsOfType<VXCustomizationManager>().size(), 1u);
  int cubes = 0;
  for (auto* t : eng::findObjectsOfType<sdk::painting::PaintableTexture>())
    if (t->name() == "OriginalCube") ++cubes;
  EXPECT_EQ(cubes, 1);

  paint(eng::Color::green(), 0.75f, 0.75f);
  saveAll(m, false);
  const auto next = stored();
  ASSERT_TRUE(next);
  // The red saved before the reset covered this texel. Grey here shows that neither the deleted
  // file nor the old part textures leak into the next save.
  EXPECT_EQ(next->getPixel32(1, 1), kGrey);
  EXPECT_EQ(next->getPixel32(6, 6), (Color32{0, 255, 0, 255}));
}

TEST_F(VXCustomizationManagerTest, ANonSquareTextureIsNeverSavedAndThePlayerStaysWithThePaint) {
  // The extra argument gives this aircraft a texture whose sides differ, which the save refuses.
  balsa::test::registerPaintAircraft(engine.resources(), "bigstick", 16);
  store().setString("SELECTED_LAST_AIRCRAFT-PACKTRAINER", "bigstick");
  VXCustomizationManager& m = openManager();
  paint(eng::Color::red(), 0.25f, 0.25f);
  m.painelSaving->setActive(true);
  // Opened after the manager, so it records just the messages of the save.
  eng::log::Capture capture;
  saveAll(m, true);
  EXPECT_FALSE(VXMobileTextureIO::LoadPngFromPersistent("custom_bigstick"));
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, VXCustomizationManager::kNotSquareMessage));
  EXPECT_NE(m.lastError.find(VXCustomizationManager::kNotSquareMessage), std::string::npos);
  EXPECT_EQ(m.saveStep, -1);
  EXPECT_FALSE(m.painelSaving->activeSelf());
  // The save was asked to go on to the menu, but a failed one requests no scene; leaving would
  // lose the unsaved paint.
  EXPECT_TRUE(requests.seen.empty());
  // The paint is still on the aircraft, to be saved again.
  EXPECT_EQ(m.lstPaintableTextures[0]->texture()->getPixel32(1, 1), (Color32{255, 0, 0, 255}));
}

// Paint that throws when put on the aircraft, while armed.
struct ExplodingPaint : VXCustomizationOnAirplane {
  // Static because the manager creates the component itself, so the test has no instance to arm
  // beforehand. The value outlives a test and must be cleared again. Only EXPECT checks stand
  // between arming and disarming below, so a failed check cannot skip the clearing.
  static inline bool armed = false;
  void setCustomization() override {
    if (armed) throw std::runtime_error("the paint exploded");
    VXCustomizationOnAirplane::setCustomization();
  }
};

TEST_F(VXCustomizationManagerTest, AnExceptionInAnyStepIsLoggedShownAndTheSceneStaysUsable) {
  balsa::test::registerPaintAircraft<ExplodingPaint>(engine.resources(), "cessna");
  store().setString("SELECTED_LAST_AIRCRAFT-PACKTRAINER", "cessna");
  VXCustomizationManager& m = openManager();
  paint(eng::Color::red(), 0.25f, 0.25f);
  m.painelSaving->setActive(true);
  eng::log::Capture capture;

  ExplodingPaint::armed = true;  // the save's last step, putting the file on the aircraft, throws
  saveAll(m, true);
  EXPECT_EQ(m.saveStep, -1);
  EXPECT_FALSE(m.painelSaving->activeSelf());
  EXPECT_TRUE(requests.seen.empty());
  EXPECT_NE(m.lastError.find("the paint exploded"), std::string::npos);
  EXPECT_TRUE(capture.contains(eng::log::Level::Error, "the paint exploded"));

  // The second step of the reset fails here. resetStep must still return to -1, so that the
  // sequence counts as ended and can be started again.
  m.loadDefault();  // building the aircraft again throws
  frames(2);
  EXPECT_EQ(m.resetStep, -1);
  EXPECT_NE(m.lastError.find("could not be reset"), std::string::npos);

  ExplodingPaint::armed = false;  // both sequences still work
  m.loadDefault();
  frames(2);
  // A reset that succeeds also clears the message left by the failed one.
  EXPECT_EQ(m.lastError, "");
  ASSERT_TRUE(m.instantiated);
  ASSERT_EQ(m.lstPaintableTextures.size(), 2u);
  paint(eng::Color::green(), 0.75f, 0.75f);
  saveAll(m, true);
  EXPECT_EQ(m.lastError, "");
  EXPECT_TRUE(VXMobileTextureIO::LoadPngFromPersistent("custom_cessna"));
  EXPECT_EQ(requests.seen, std::vector{VX_STATICS::SCENES::MENU_SCENE});
}

TEST_F(VXCustomizationManagerTest, AStoredKeyThatIsNoCatalogueKeyShowsTheDefaultAircraft) {
  // The fallback aircraft needs a prefab, otherwise the manager would have nothing to build.
  balsa::test::registerPaintAircraft(engine.resources(), "ailerontrainner");
  // Includes a real key in the wrong case: AVISTAR is not accepted for avistar, so the lookup is
  // case sensitive.
  for (const char* stored : {"../../etc/passwd", "AVISTAR", "", "paintplane"}) {
    SCOPED_TRACE(stored);
    store().setString("SELECTED_LAST_AIRCRAFT-PACKTRAINER", stored);
    eng::log::Capture capture;
    VXCustomizationManager& m = openManager();
    EXPECT_EQ(m.airplaneName, "ailerontrainner");
    ASSERT_TRUE(m.instantiated);
    EXPECT_EQ(m.instantiated->name(), "ailerontrainner");
    EXPECT_TRUE(capture.contains(eng::log::Level::Warning, "is no aircraft of the catalogue"));
    EXPECT_EQ(capture.count(eng::log::Level::Error), 0);
    // Clears the scene for the next pass, which opens its own manager. The aircraft goes first
    // because it is reached through m, and m is dangling after the following line.
    eng::destroyImmediate(m.instantiated.get());
    eng::destroyImmediate(&m.gameObject());
  }
}

TEST_F(VXCustomizationManagerTest, AStoredPaintIsWhereThePaintingStartsAndTheReferenceStaysUnpainted) {
  eng::Texture2D storedPaint(8, 8);
  storedPaint.fill(kGrey);
  storedPaint.setPixel32(5, 2, {0, 200, 0, 255});
  // Has to be on disk before the manager opens, since that is when the stored paint is picked up.
  ASSERT_TRUE(VXMobileTextureIO::SavePng(*storedPaint.encodeToPNG(), "custom_avistar"));
  VXCustomizationManager& m = openManager();
  ASSERT_EQ(m.lstPaintableTextures.size(), 2u);
  EXPECT_EQ(m.lstPaintableTextures[1]->texture()->getPixel32(5, 2), (Color32{0, 200, 0, 255}));
  // The reference carries the stored paint as well. An untouched texel therefore differs from it
  // by 0, the merge keeps the reference colour, and the green at (5,2) survives the next save.
  EXPECT_EQ(m.originalPaintableMeshTexture->texture()->getPixel32(5, 2), (Color32{0, 200, 0, 255}));
  // Painting over the stored paint and saving keeps both.
  paint(eng::Color::red(), 0.25f, 0.75f);
  m.onSavePressed();
  EXPECT_EQ(stored()->getPixel32(5, 2), (Color32{0, 200, 0, 255}));
  EXPECT_EQ(stored()->getPixel32(1, 6), (Color32{255, 0, 0, 255}));
}

TEST_F(VXCustomizationManagerTest, ABakedFuselageIsPaintedInsteadOfItsParts) {
  // Uses a catalogue key, because an unknown one would be replaced by the default aircraft. The
  // model offers both two separate renderers and a baked mesh, so the manager has to choose.
  engine.resources().addPrefab("Aircrafts/cessna", [] {
    auto root = std::make_unique<eng::GameObject>("cessna");
    auto& paint = root->addComponent<VXCustomizationOnAirplane>();
    paint.originalTexture = std::make_shared<eng::Texture2D>(8, 8);
    eng::GameObject& parts = root->addChild("Fuselage");
    for (const char* name : {"PartA", "PartB"}) {
      eng::GameObject& part = parts.addChild(name);
      part.addComponent<eng::MeshFilter>().setSharedMesh(balsa::test::paintPartMesh());
      paint.materialFuselagem.lstRenders.push_back(&part.addComponent<eng::MeshRenderer>());
    }
    eng::GameObject& bakedParent = root->addChild("Baked");
    // Starts switched off, so the baked mesh becomes active in the hierarchy only if the manager
    // switches on this parent too.
    bakedParent.setActive(false);
    eng::GameObject& baked = bakedParent.addChild("BakedMesh");
    baked.addComponent<eng::MeshFilter>().setSharedMesh(balsa::test::paintPartMesh());
    baked.addComponent<eng::MeshRenderer>();
    paint.skinnedMeshBaked = &baked.transform();
    return root;
  });
  store().setString("SELECTED_LAST_AIRCRAFT-PACKTRAINER", "cessna");
  VXCustomizationManager& m = openManager();
  ASSERT_EQ(m.lstPaintableTextures.size(), 1u);
  EXPECT_EQ(m.lstPaintableTextures[0]->name(), "BakedMesh");
  EXPECT_TRUE(m.lstPaintableTextures[0]->gameObject().activeInHierarchy());
  EXPECT_FALSE(m.instantiated->transform().find("Fuselage")->gameObject().activeSelf());
  // The separate parts are switched off themselves, not merely hidden through their parent.
  EXPECT_FALSE(m.instantiated->transform().find("Fuselage/PartA")->gameObject().activeSelf());
}

TEST(VXCustomizationManagerStaticTest, FixSwappedWidthHeightTransposesSquareLists) {
  const std::vector<Color32> columns = {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}};
  // Column-major (0,0) (0,1) (1,0) (1,1) becomes row-major (0,0) (1,0) (0,1) (1,1).
  const std::vector<Color32> rows = {{1, 0, 0, 0}, {3, 0, 0, 0}, {2, 0, 0, 0}, {4, 0, 0, 0}};
  // With a side of 2, index 1 moves to index 2 and back, while 0 and 3 lie on the diagonal and
  // stay.
  EXPECT_EQ(VXCustomizationManager::FixSwappedWidthHeight(columns), rows);
  EXPECT_TRUE(VXCustomizationManager::FixSwappedWidthHeight({}).empty());
  try {
    VXCustomizationManager::FixSwappedWidthHeight(std::vector<Color32>(8));
    // FAIL returns from the test rather than throwing, so the handler below does not swallow it.
    FAIL() << "a list of 8 entries is not square";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), VXCustomizationManager::kNotSquareMessage);
  }
}

TEST(VXCustomizationManagerStaticTest, FromPngDecodesOrGivesNull) {
  // Unequal sides and a marked corner texel would expose swapped axes. Decoding accepts such a
  // picture; the square rule belongs to saving.
  eng::Texture2D picture(3, 5);
  picture.setPixel32(2, 4, {9, 8, 7, 255});
  const auto texture = VXCustomizationManager::FromPng(*picture.encodeToPNG(), "tmp", false, false);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->name(), "tmp");
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->getPixel32(2, 4), (Color32{9, 8, 7, 255}));
  // Undecodable input is reported by a null result, not by an exception.
  EXPECT_EQ(VXCustomizationManager::FromPng("", "tmp", false, false), nullptr);
  EXPECT_EQ(VXCustomizationManager::FromPng("not a png", "tmp", false, false), nullptr);
}

}  // namespace
