#include "game/menu/flow/VXUICustomizationCanvasManager.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/Screen.h"
#include "engine/ui/ToggleGroup.h"
#include "game/menu/flow/VXUICustomizationDecalButton.h"
#include "game/shell/VXUISoundManagerInterface.h"
#include "sdk/painting/IsolateButton.h"
#include "tests/game/menu/flow/CustomizationFixture.h"

namespace {

// Stands in for the menu's sound manager and counts select sounds, so tests can tell which
// handlers play one.
struct ClickCounter : VXUISoundManagerInterface {
  int clicks = 0;
  void playSelectButton() override { ++clicks; }
};

// The screen's objects, wired before its first frame; the decal toggle starts on.
struct ScreenRig {
  // Fills the screen's references on an inactive root. The loops take the address of each field,
  // so every reference gets an object of its own and a test can tell exactly which one a handler
  // touched.
  explicit ScreenRig(eng::GameObject& rootObject) : root(rootObject) {
    screen = &root.addComponent<VXUICustomizationCanvasManager>();
    for (auto* field : {&screen->configBucket, &screen->configSpray, &screen->configDecal, &screen->painelDecal,
                        &screen->painelSaveChanges, &screen->toolsBucket, &screen->toolsSpray, &screen->toolsDecals,
                        &screen->painelSaving}) {
      eng::GameObject& o = root.addChild("Panel");
      *field = &o;
    }
    // Both panels start hidden, so seeing one active later means a handler opened it.
    screen->painelSaving->setActive(false);
    screen->painelSaveChanges->setActive(false);
    eng::GameObject& toggles = root.addChild("Tools");
    auto& group = toggles.addComponent<eng::ToggleGroup>();
    for (auto* field : {&screen->toggleBucket, &screen->toggleSpray, &screen->toggleDecal}) {
      auto& t = toggles.addChild("Tool").addComponent<eng::Toggle>();
      // The shared group makes the toggles exclusive: switching one on switches the others off,
      // which the tool test relies on.
      t.setGroup(&group);
      *field = &t;
    }
    // Set before the screen's first frame, which therefore opens with the decal tool.
    screen->toggleDecal->setIsOn(true);
    for (auto* field : {&screen->colorPickerBucket, &screen->colorPickerSpray, &screen->colorPickerDecal}) {
      eng::GameObject& o = root.addChild("Picker");
      o.useTransform<eng::RectTransform>();
      *field = &o.addComponent<ColorPicker>();
    }
    screen->paintBucket = &screen->toolsBucket->addComponent<sdk::painting::PaintSphere>();
    screen->paintSpray = &screen->toolsSpray->addComponent<sdk::painting::PaintSphere>();
    eng::GameObject& preview = root.addChild("DecalPreview");
    preview.useTransform<eng::RectTransform>();
    screen->previewDecalImage = &preview.addComponent<eng::Image>();
    eng::GameObject& spray = root.addChild("SprayPreview");
    spray.useTransform<eng::RectTransform>();
    screen->previewSprayImage = &spray.addComponent<eng::CanvasGroup>();
    for (auto* field : {&screen->painelTools, &screen->painelButtons, &screen->painelSliders}) {
      eng::GameObject& o = root.addChild("Rect");
      auto& rt = o.useTransform<eng::RectTransform>();
      // Three different numbers, so a test can see that only x is moved and that y and z are kept.
      rt.setAnchoredPosition3D({7, 8, 9});
      *field = &rt;
    }
    clicks = &root.addComponent<ClickCounter>();
  }
  VXUICustomizationCanvasManager& s() const { return *screen; }

  // The rig refers to the root but does not own it. Replacing the rig leaves the old objects in
  // the scene until the test destroys them.
  eng::GameObject& root;
  VXUICustomizationCanvasManager* screen = nullptr;
  ClickCounter* clicks = nullptr;
};

class CanvasManagerTest : public balsa::test::CustomizationFixture {
 protected:
  // Builds and starts a new screen. A test that calls it more than once has to destroy the earlier
  // root and run a frame first, or two screens would be alive together.
  ScreenRig& open() {
    rig = std::make_unique<ScreenRig>(inactiveRoot("Screen"));
    rig->root.setActive(true);
    frames(1);
    return *rig;
  }
  std::unique_ptr<ScreenRig> rig;
};

TEST_F(CanvasManagerTest, StartShowsTheDecalToolWithAWhitePickerAndAClick) {
  eng::Screen::setResolution(1920, 1080);
  ScreenRig& r = open();
  EXPECT_TRUE(r.s().configDecal->activeSelf());
  EXPECT_TRUE(r.s().painelDecal->activeSelf());
  EXPECT_TRUE(r.s().toolsDecals->activeSelf());
  EXPECT_FALSE(r.s().toolsBucket->activeSelf());
  EXPECT_FALSE(r.s().configSpray->activeSelf());
  EXPECT_EQ(r.s().colorPickerDecal->color(), eng::Color::white());
  EXPECT_EQ(r.s().previewDecalImage->color(), eng::Color::white());
  // Selecting the opening tool counts as one click, so later tests start from 1 or take their own
  // base count.
  EXPECT_EQ(r.clicks->clicks, 1);
}

TEST_F(CanvasManagerTest, VeryWideScreensMoveTheThreePanels) {
  struct Case {
    int width, height;
    bool moved;
  };
  // 2400x1080 has a ratio of 2.22 and moves the panels; 2000x1000 at exactly 2 does not.
  for (const Case c : {Case{2400, 1080, true}, Case{1920, 1080, false}, Case{2000, 1000, false}}) {
    eng::Screen::setResolution(c.width, c.height);
    ScreenRig& r = open();
    // Only x changes, to 100 for the tools and -120 for the buttons and sliders; an unmoved panel
    // keeps its 7.
    const float expected[] = {c.moved ? 100.0f : 7.0f, c.moved ? -120.0f : 7.0f, c.moved ? -120.0f : 7.0f};
    int i = 0;
    for (auto* panel : {&r.s().painelTools, &r.s().painelButtons, &r.s().painelSliders}) {
      const eng::Vector3 p = (*panel)->anchoredPosition3D();
      EXPECT_EQ(p, eng::Vector3(expected[i++], 8, 9)) << c.width << "x" << c.height;
    }
    eng::destroy(&r.root);
    frames(1);
  }
}

TEST_F(CanvasManagerTest, EachToolShowsOnlyItsObjectsAndResetsItsOwnColour) {
  ScreenRig& r = open();
  VXUICustomizationCanvasManager& s = r.s();
  // The picker's colour reaches its brush at once. Red and blue are set here so that the reset to
  // white on selection is visible at the end.
  s.colorPickerSpray->setColor(eng::Color::red());
  ASSERT_EQ(s.paintSpray->color, eng::Color::red());
  s.colorPickerBucket->setColor(eng::Color::blue());

  struct Step {
    const char* name;
    eng::Toggle* toggle;
    void (VXUICustomizationCanvasManager::*select)();
    bool bucket, spray, decal;
  };
  const Step steps[] = {
      {"Bucket", s.toggleBucket.get(), &VXUICustomizationCanvasManager::onSelectedBucket, true, false, false},
      {"Spray", s.toggleSpray.get(), &VXUICustomizationCanvasManager::onSelectedSpray, false, true, false},
      {"Decal", s.toggleDecal.get(), &VXUICustomizationCanvasManager::onSelectedDecal, false, false, true},
  };
  for (const Step& step : steps) {
    // The toggle goes on before the handler is called, because the handler goes by the toggle's
    // state.
    step.toggle->setIsOn(true);
    (s.*step.select)();
    EXPECT_EQ(s.configBucket->activeSelf(), step.bucket) << step.name;
    EXPECT_EQ(s.toolsBucket->activeSelf(), step.bucket) << step.name;
    EXPECT_EQ(s.configSpray->activeSelf(), step.spray) << step.name;
    EXPECT_EQ(s.toolsSpray->activeSelf(), step.spray) << step.name;
    EXPECT_EQ(s.configDecal->activeSelf(), step.decal) << step.name;
    EXPECT_EQ(s.painelDecal->activeSelf(), step.decal) << step.name;
    EXPECT_EQ(s.toolsDecals->activeSelf(), step.decal) << step.name;
  }
  EXPECT_EQ(s.paintBucket->color, eng::Color::white());
  EXPECT_EQ(s.paintSpray->color, eng::Color::white());
  // One click from the start and one from each of the three selections.
  EXPECT_EQ(r.clicks->clicks, 4);

  // A tool whose toggle is off shows nothing.
  s.toggleSpray->setIsOn(false);
  s.toggleDecal->setIsOn(true);
  s.onSelectedSpray();
  EXPECT_FALSE(s.configSpray->activeSelf());
  EXPECT_FALSE(s.toolsSpray->activeSelf());
}

TEST_F(CanvasManagerTest, SprayPreviewFollowsRadiusAndHardness) {
  struct Case {
    float radius, hardness, scale, opacity;
  };
  // The preview scale is the radius times 5, held between 0.2 and 2: 0.2 gives 1, 1.0 would give 5
  // and stops at 2, and 0.01 would give 0.05 and is raised to 0.2. The opacity is the hardness
  // over 50, so 25 gives 0.5.
  const Case cases[] = {
      {0.2f, 10, 1.0f, 0.2f}, {1.0f, 50, 2.0f, 1.0f}, {0.4f, 25, 2.0f, 0.5f}, {0.01f, 5, 0.2f, 0.1f}, {0.04f, 10, 0.2f, 0.2f},
  };
  ScreenRig& r = open();
  VXUICustomizationCanvasManager& s = r.s();
  eng::GameObject& sliders = eng::GameObject::create("Sliders");
  auto& radius = sliders.addChild("Radius").addComponent<eng::Slider>();
  auto& hardness = sliders.addChild("Hardness").addComponent<eng::Slider>();
  // The ranges are widened first, or the sliders would cut off the larger test values.
  radius.setMaxValue(2);
  hardness.setMaxValue(100);
  for (const Case& c : cases) {
    // Set without notification, as no listener is attached here; the handlers are called by hand
    // below.
    radius.setValueWithoutNotify(c.radius);
    hardness.setValueWithoutNotify(c.hardness);
    s.onSprayRadiusSlider(radius);
    s.onSprayHardnessSlider(hardness);
    const eng::Vector3 scale = s.previewSprayImage->transform().localScale();
    EXPECT_NEAR(scale.x, c.scale, 1e-5f) << c.radius;
    EXPECT_NEAR(scale.z, c.scale, 1e-5f) << c.radius;
    EXPECT_NEAR(s.previewSprayImage->alpha(), c.opacity, 1e-5f) << c.hardness;
    // The brush gets the raw slider values; the limits apply to the preview only.
    EXPECT_FLOAT_EQ(s.paintSpray->radius, c.radius);
    EXPECT_FLOAT_EQ(s.paintSpray->hardness, c.hardness);
  }
}

TEST_F(CanvasManagerTest, DecalSettingsReachTheChosenBrushAndAlwaysThePreview) {
  ScreenRig& r = open();
  VXUICustomizationCanvasManager& s = r.s();
  eng::GameObject& slider = eng::GameObject::create("Slider");
  auto& value = slider.addComponent<eng::Slider>();
  value.setMinValue(-360);
  value.setMaxValue(360);
  // No decal chosen yet: only the preview changes.
  s.colorPickerDecal->setColor(eng::Color::red());
  EXPECT_EQ(s.previewDecalImage->color(), eng::Color::red());
  value.setValueWithoutNotify(45);
  s.onRotationSlider(value);
  EXPECT_NEAR(s.previewDecalImage->transform().localEulerAngles().z, 45, 1e-3f);

  eng::GameObject& brushes = eng::GameObject::create("Brushes");
  eng::GameObject& star = brushes.addChild("Star");
  auto& starDecal = star.addComponent<sdk::painting::PaintDecal>();
  eng::GameObject& other = brushes.addChild("Other");
  eng::GameObject& buttonObject = eng::GameObject::create("StarButton");
  // A decal button needs its isolate button, with the brush object as target, and an icon whose
  // sprite the preview takes over.
  auto& button = buttonObject.addComponent<VXUICustomizationDecalButton>();
  button.demoButton = &buttonObject.addComponent<sdk::painting::IsolateButton>();
  button.demoButton->target = &star;
  eng::GameObject& iconObject = buttonObject.addChild("Icon");
  iconObject.useTransform<eng::RectTransform>();
  button.icon = &iconObject.addComponent<eng::Image>();
  auto sprite = std::make_shared<eng::Sprite>();
  button.icon->setSprite(sprite);
  const int clicks = r.clicks->clicks;

  button.onSelectToggle();
  EXPECT_EQ(r.clicks->clicks, clicks + 1);
  // Choosing a decal isolates its brush: the target's sibling is switched off.
  EXPECT_FALSE(other.activeSelf());
  EXPECT_EQ(s.paintDecalSelected.get(), &starDecal);
  EXPECT_EQ(s.previewDecalImage->sprite(), sprite);
  // The red and the 45 degrees were set before any decal was chosen, so the screen must hand them
  // on to the brush it has just been given.
  EXPECT_EQ(starDecal.color, eng::Color::red());
  EXPECT_FLOAT_EQ(starDecal.angle, 45);
  value.setValueWithoutNotify(1.5f);
  s.onScaleSlider(value);
  // The slider sets the brush's x and y while its z is 2; the preview is scaled evenly on all
  // three axes.
  EXPECT_EQ(starDecal.scale, eng::Vector3(1.5f, 1.5f, 2));
  EXPECT_EQ(s.previewDecalImage->transform().localScale(), eng::Vector3(1.5f, 1.5f, 1.5f));
}

TEST_F(CanvasManagerTest, ButtonsStartTheSaveAskBeforeLeavingAndLeave) {
  ScreenRig& r = open();
  VXCustomizationManager& manager = openManager();
  VXUICustomizationCanvasManager& s = r.s();
  const int clicks = r.clicks->clicks;
  s.onSaveToMenu();
  // Saving on the way to the menu plays no click, unlike the plain save further down.
  EXPECT_EQ(r.clicks->clicks, clicks);
  EXPECT_TRUE(s.painelSaving->activeSelf());
  // The handler only starts the sequence; the manager advances it in the frames that follow.
  EXPECT_EQ(manager.saveStep, 0);
  EXPECT_TRUE(manager.menuAfterSave);
  frames(2);
  frames(130);  // just over 2 s
  EXPECT_FALSE(s.painelSaving->activeSelf());
  EXPECT_EQ(requests.seen, std::vector{VX_STATICS::SCENES::MENU_SCENE});

  s.onSavePaiting();
  EXPECT_EQ(r.clicks->clicks, clicks + 1);
  // A plain save overwrites the flag left by the earlier save to the menu, so it would end on this
  // screen.
  EXPECT_FALSE(manager.menuAfterSave);
  s.onMainMenu();
  EXPECT_TRUE(s.painelSaveChanges->activeSelf());
  s.onDiscard();
  // No frame has run since the plain save began, so the second request can only come from the
  // discard itself.
  EXPECT_EQ(requests.seen.size(), 2u);  // at once
}

}  // namespace
