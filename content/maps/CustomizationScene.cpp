/*
 * Builds the aircraft paint scene in code: the camera and brushes first, then the canvas with its
 * panels and dialogs. Registration only stores a builder function, which runs its steps in a fixed
 * order and passes one local Screen struct from step to step. The world step fills in the manager,
 * the orbit camera and the decal brush parent, and the canvas step fills in the canvas, so both
 * must run before any panel is made. The panel steps store their widgets in the fields of the
 * canvas manager, and most widgets call back into it through Refs that are tested at each event.
 */
#include "content/maps/CustomizationScene.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/maps/MapSounds.h"
#include "content/ui/UiBlocks.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/menu/ColorPicker.h"
#include "game/menu/ColorPreview.h"
#include "game/menu/HideOnCreate.h"
#include "game/menu/flow/VXCustomizationCameraPitch.h"
#include "game/menu/flow/VXCustomizationCameraYaw.h"
#include "game/menu/flow/VXCustomizationDecalUICreator.h"
#include "game/menu/flow/VXCustomizationListTools.h"
#include "game/menu/flow/VXCustomizationManager.h"
#include "game/menu/flow/VXUICustomizationCameraZoom.h"
#include "game/menu/flow/VXUICustomizationCanvasManager.h"
#include "game/menu/flow/VXUICustomizationCategory.h"
#include "game/menu/flow/VXUICustomizationDecalButton.h"
#include "game/menu/flow/VXUICustomizationScrollView.h"
#include "game/menu/flow/VXUIMenuAircraftInfo.h"
#include "game/session/VXUISoundManager.h"
#include "game/shell/VXSceneManagementListener.h"
#include "sdk/painting/IsolateButton.h"
#include "sdk/painting/OrbitCamera.h"
#include "sdk/painting/PaintDecal.h"
#include "sdk/painting/PaintPointer.h"
#include "sdk/painting/PaintSphere.h"

namespace content {
namespace {

using namespace content::ui;

using eng::Color;
using eng::Vector2;

// The questions and notes cover the paint shop more deeply than the palette's dialogs.
constexpr Color kDeepShade{0, 0, 0, 0.7f};

// ---- layout, canvas units (1920 × 1080 on a 16:9 screen) ----
//
// Left: the tool toggles, then the chosen tool's settings. Right: the camera sliders at the top, the
// save, reset and menu buttons at the bottom (on very wide screens the screen moves both to the same
// x, one above the other). Between them: the aircraft's facts at the top, the decal browser at the
// bottom. The save question, the saving note and errors cover the screen while shown.

// The side panels are placed by their outer edge, so that on very wide screens the screen's move of
// that edge (painelTools to 100 from the left, painelSliders and painelButtons to 120 from the right)
// takes them clear of the rounded corners; the tool settings leave room for the moved tools.
constexpr Vector2 kToolsSize{180, 420};
constexpr float kToolsEdge = 20;  // from the left edge
constexpr Vector2 kConfigSize{340, 680};
// The moved tools end at 100 + 180 = 280, so a left edge of 300 still leaves 20 units between the
// two panels.
constexpr float kConfigEdge = 300;  // from the left edge, right of the moved tools
// On a 1920-wide canvas the centre is 960 + 150 = 1110, so the 860-wide browser spans 680 to 1540.
// The tool settings end at 300 + 340 = 640 and the camera sliders begin at 1920 - 30 - 340 = 1550,
// so widening any of the three means checking this sum again.
constexpr float kMiddleX = 150;     // the middle strip's centre, from the screen's centre
constexpr Vector2 kBrowserSize{860, 200};
constexpr Vector2 kInfoSize{480, 280};
constexpr Vector2 kSlidersSize{340, 300};
constexpr Vector2 kButtonsSize{220, 300};
constexpr float kRightEdge = -30;  // the right panels' right edges, from the right edge
constexpr Vector2 kDialogSize{900, 320};

// Brushes, world units.
constexpr float kBucketRadius = 50.0f;  // covers a whole fuselage at once
constexpr float kBucketHardness = 100.0f;
constexpr int kDecalPictureSize = 64;

// ---- pictures of the decals, made in code (white with alpha coverage, tinted by the brush) ----

using Coverage = std::function<bool(float x, float y)>;  // x, y in −1..1

// Turns a coverage test into a square texture by asking it once per pixel. The edge is hard: a
// pixel is either fully covered or empty.
std::shared_ptr<eng::Texture2D> picture(const Coverage& inside) {
  auto texture = std::make_shared<eng::Texture2D>(kDecalPictureSize, kDecalPictureSize);
  for (int y = 0; y < kDecalPictureSize; ++y)
    for (int x = 0; x < kDecalPictureSize; ++x) {
      // Samples at pixel centres, which keeps the grid symmetric about 0: with 64 pixels, x = 0
      // gives -0.984 and x = 63 gives +0.984, so the outer limits -1 and 1 are never asked for.
      const float u = (static_cast<float>(x) + 0.5f) / kDecalPictureSize * 2 - 1;
      const float v = (static_cast<float>(y) + 0.5f) / kDecalPictureSize * 2 - 1;
      // Pixels outside the shape are white too and differ only in alpha, so blending neighbouring
      // pixels at the edge cannot bring in a dark fringe.
      texture->setPixel32(x, y, {255, 255, 255, static_cast<std::uint8_t>(inside(u, v) ? 255 : 0)});
    }
  texture->apply();
  return texture;
}

// One decal of the browser. The name goes to the brush object, the button object and the sprite
// alike.
struct DecalDef {
  const char* name;
  Coverage inside;
};

// One page of the browser. The order of the decals is their order from left to right.
struct CategoryDef {
  const char* name;
  std::vector<DecalDef> decals;
};

// The decal table, built on the first call and kept until the program ends, so the returned
// reference and the names in it stay valid. A new decal or category needs only an entry here, as
// buildDecalBrowser makes its brush and button from the table.
const std::vector<CategoryDef>& categories() {
  // The tests work in the -1..1 square. The triangle is 0.96 wide to each side at y = -0.8 and
  // narrows to a point at y = 0.8. Ring compares the squared radius, so its hole has a radius of
  // about 0.71, not 0.5. Double folds y with abs, which gives bars from 0.35 to 0.65 on both sides
  // of the middle.
  static const std::vector<CategoryDef> defs{
      {"SHAPES",
       {{"Circle", [](float x, float y) { return x * x + y * y <= 1; }},
        {"Square", [](float x, float y) { return std::abs(x) <= 0.8f && std::abs(y) <= 0.8f; }},
        {"Triangle", [](float x, float y) { return y >= -0.8f && std::abs(x) <= (0.8f - y) * 0.6f; }}}},
      {"STRIPES",
       {{"Stripe", [](float, float y) { return std::abs(y) <= 0.25f; }},
        {"Double", [](float, float y) { return std::abs(std::abs(y) - 0.5f) <= 0.15f; }},
        {"Chevron", [](float x, float y) { return std::abs(y - std::abs(x) * 0.8f) <= 0.2f; }}}},
      {"BADGES",
       {{"Ring", [](float x, float y) { const float r = x * x + y * y; return r <= 1 && r >= 0.5f; }},
        {"Diamond", [](float x, float y) { return std::abs(x) + std::abs(y) <= 1; }},
        {"Cross", [](float x, float y) { return std::abs(x) <= 0.25f || std::abs(y) <= 0.25f; }}}},
  };
  return defs;
}

// ---- UI building blocks ----

// A child of `parent` whose point `corner` (0..1 of itself) sits `offset` away from the same point of
// the parent.
template <class T, class F>
std::function<void()> bound(T& target, F call) {
  // The handler keeps a Ref and looks the target up at each call, doing nothing when the Ref comes
  // back empty. The call itself is copied in and runs long after the builder has returned, so it
  // must not capture the builder's locals by reference.
  return [ref = eng::Ref<T>(&target), call] {
    if (T* t = ref.get()) call(*t);
  };
}

// Places a text button and adds one click action to it. The action is moved into the button's
// event, so it has to own whatever it needs later.
eng::Button& actionButton(eng::RectTransform& parent, const std::string& name, const std::string& text, Vector2 size,
                          Vector2 position, std::function<void()> action) {
  eng::Button& b = textButton(place(parent, name, size, position), text, 28);
  b.onClick.add(std::move(action));
  return b;
}

// Makes a horizontal slider with its caption above the track and returns it without a listener;
// the caller adds one that suits its target.
eng::Slider& slider(eng::RectTransform& parent, const std::string& name, const std::string& text, Vector2 position,
                    float min, float max, float value) {
  eng::RectTransform& rt = place(parent, name, {300, 40}, position);
  image(rt, kButton, true);
  label(place(rt, "Label", {300, 32}, {0, 38}), text, 22);
  eng::RectTransform& handle = place(rt, "Handle", {24, 40}, {0, 0});
  image(handle, kText);
  eng::Slider& s = rt.gameObject().addComponent<eng::Slider>();
  s.handleRect = &handle;
  // The limits go in before the value, so that a start value is held against this slider's own
  // range and not against the one it was created with.
  s.setMinValue(min);
  s.setMaxValue(max);
  // Set quietly because the value comes from the state the slider controls; there is no change to
  // report.
  s.setValueWithoutNotify(value);
  return s;
}

ColorPicker& picker(eng::RectTransform& parent, const std::string& name, Vector2 position) {
  eng::RectTransform& rt = place(parent, name, {260, 260}, position);
  image(rt, Color::white(), true);
  return rt.gameObject().addComponent<ColorPicker>();
}

// ---- the world ----

struct Screen {
  VXUICustomizationCanvasManager* manager = nullptr;
  eng::RectTransform* canvas = nullptr;
  // Its pitch and yaw are the start values of the camera sliders.
  sdk::painting::OrbitCamera* orbit = nullptr;
  // Parent of the decal brushes: empty after buildWorld, then given one child per decal by
  // buildDecalBrowser.
  eng::GameObject* decalBrushes = nullptr;
};

// Creates everything outside the canvas and links the brushes to the canvas manager. The manager's
// widget fields stay unset until the panel steps run.
void buildWorld(eng::Scene& scene, Screen& s) {
  auto& manager = scene.createRoot("VXCustomizationManager").addComponent<VXCustomizationManager>();
  manager.materialToPaint = std::make_shared<eng::Material>("Standard");
  manager.materialToPaint->setName("CustomizationPaint");

  eng::GameObject& sun = scene.createRoot("Sun");
  sun.transform().setEulerAngles({50, -30, 0});
  sun.addComponent<eng::Light>().type = eng::LightType::Directional;

  eng::GameObject& cameraObject = scene.createRoot("CustomizationCamera");
  cameraObject.setTag("MainCamera");
  cameraObject.addComponent<eng::Camera>().clearFlags = eng::CameraClearFlags::Skybox;
  s.orbit = &cameraObject.addComponent<sdk::painting::OrbitCamera>();
  s.orbit->distance = 9.0f;
  s.orbit->pitch = 20.0f;
  s.orbit->yaw = 30.0f;
  s.orbit->targetOffset = {0, 0.5f, 0};
  // Has to follow the four assignments above, as it puts the camera where they say. The sliders
  // later start from the same pitch and yaw, so they agree with the first view.
  s.orbit->place();
  cameraObject.addComponent<sdk::painting::PaintPointer>();

  // Each tool is a child object of its own, so the manager can hold the tools separately.
  eng::GameObject& tools = scene.createRoot("Tools");
  tools.addComponent<VXCustomizationListTools>();
  s.decalBrushes = &tools.addChild("Decals");
  eng::GameObject& bucket = tools.addChild("Bucket");
  auto& bucketBrush = bucket.addComponent<sdk::painting::PaintSphere>();
  // The bucket uses the same brush component as the spray; its huge radius is what makes one touch
  // fill the aircraft.
  bucketBrush.radius = kBucketRadius;
  bucketBrush.hardness = kBucketHardness;
  eng::GameObject& spray = tools.addChild("Spray");
  // Only the spray is set to continuous. Its radius and hardness are not set here; the sliders for
  // them start from the manager's values.
  spray.addComponent<sdk::painting::PaintSphere>().continuous = true;

  s.manager = &scene.createRoot("VXUICustomizationCanvasManager").addComponent<VXUICustomizationCanvasManager>();
  s.manager->toolsBucket = &bucket;
  s.manager->toolsSpray = &spray;
  s.manager->toolsDecals = s.decalBrushes;
  s.manager->paintBucket = &bucketBrush;
  s.manager->paintSpray = spray.getComponent<sdk::painting::PaintSphere>();

  // The screen's clicks.
  addUISounds(scene.createRoot("VXUISoundManager"));
}

void buildCanvas(eng::Scene& scene, Screen& s) {
  eng::GameObject& root = scene.createRoot("CustomizationCanvas");
  // The root needs a RectTransform before any panel is attached, because the panels are placed
  // relative to this rectangle.
  s.canvas = &root.useTransform<eng::RectTransform>();
  root.addComponent<eng::Canvas>();
  auto& scaler = root.addComponent<eng::CanvasScaler>();
  scaler.setUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.setReferenceResolution({1920, 1080});
  // Width and height count equally, so a screen wider than 16:9 gets more than 1920 units across
  // and fewer than 1080 down. Panels are therefore tied to edges or to the middle, not to absolute
  // positions.
  scaler.setMatchWidthOrHeight(0.5f);
}

// Builds the three tool toggles from a small table, in one group so that choosing one releases the
// other.
void buildTools(Screen& s) {
  VXUICustomizationCanvasManager& m = *s.manager;
  eng::RectTransform& panel = pin(*s.canvas, "painelTools", kToolsSize, {kToolsEdge, 0}, {0, 0.5f});
  image(panel, kPanel);
  m.painelTools = &panel;
  auto& group = panel.gameObject().addComponent<eng::ToggleGroup>();
  struct Tool {
    const char* object;  // the toggle's object name
    const char* name;
    // Points at the manager's field, so the loop can store each toggle where the manager expects
    // it.
    eng::Ref<eng::Toggle>* field;
    void (VXUICustomizationCanvasManager::*select)();
  };
  const Tool tools[] = {
      {"ToggleBucket", "BUCKET", &m.toggleBucket, &VXUICustomizationCanvasManager::onSelectedBucket},
      {"ToggleSpray", "SPRAY", &m.toggleSpray, &VXUICustomizationCanvasManager::onSelectedSpray},
      {"ToggleDecals", "DECALS", &m.toggleDecal, &VXUICustomizationCanvasManager::onSelectedDecal},
  };
  // The toggles sit at 130, 0 and -130. At 110 high they leave gaps of 20 and fill 370 of the
  // panel's 420 units, so a fourth would not fit without a taller panel.
  float y = 130;
  for (const Tool& t : tools) {
    eng::RectTransform& rt = place(panel, t.object, {150, 110}, {0, y});
    y -= 130;
    image(rt, kButton, true);
    eng::RectTransform& check = place(rt, "Checkmark", {150, 8}, {0, -50});
    label(place(rt, "Label", {150, 40}, {0, 0}), t.name, 24);
    eng::Toggle& toggle = rt.gameObject().addComponent<eng::Toggle>();
    toggle.graphic = &image(check, Color(0.95f, 0.7f, 0.2f, 1));
    toggle.setGroup(&group);
    *t.field = &toggle;
    // Only the tool being chosen reacts; the one left keeps its colour.
    const auto select = bound(m, [call = t.select](VXUICustomizationCanvasManager& screen) { (screen.*call)(); });
    toggle.onValueChanged.add([select](bool on) {
      if (on) select();
    });
  }
  // Shows decals as the tool chosen at the start. It is done without notifying because
  // onSelectedDecal would run before the settings panels and the decal browser exist.
  m.toggleDecal->setIsOnWithoutNotify(true);
}

// Makes the part that all tool settings share: a panel, a colour picker and a swatch linked to
// that picker. The picker is stored through the reference parameter, and the panel is returned so
// that the caller can add its own widgets. All three panels land on the same spot, so only one
// should be active at a time.
eng::GameObject& toolConfig(Screen& s, const std::string& name, eng::Ref<ColorPicker>& pickerField) {
  eng::RectTransform& panel = pin(*s.canvas, name, kConfigSize, {kConfigEdge, 0}, {0, 0.5f});
  image(panel, kPanel);
  ColorPicker& p = picker(panel, "ColorPicker", {0, 190});
  pickerField = &p;
  eng::RectTransform& swatch = place(panel, "ColorPreview", {80, 40}, {0, 30});
  auto& preview = swatch.gameObject().addComponent<ColorPreview>();
  preview._colorPicker = &p;
  preview._previewGraphic = &image(swatch, Color::white());
  return panel.gameObject();
}

// Fills the settings of each tool. The bucket needs only a colour; spray and decal add a preview
// and two sliders each, starting from the manager's current values.
void buildToolConfigs(Screen& s) {
  VXUICustomizationCanvasManager& m = *s.manager;
  m.configBucket = &toolConfig(s, "configBucket", m.colorPickerBucket);

  eng::GameObject& spray = toolConfig(s, "configSpray", m.colorPickerSpray);
  m.configSpray = &spray;
  // The cast holds because toolConfig returns the object of a RectTransform that pin made.
  auto& sprayRect = static_cast<eng::RectTransform&>(spray.transform());
  eng::RectTransform& circle = place(sprayRect, "previewSpray", {60, 60}, {0, -70});
  image(circle, Color::white());
  m.previewSprayImage = &circle.gameObject().addComponent<eng::CanvasGroup>();
  eng::Slider& radius = slider(sprayRect, "SliderRadius", "RADIUS", {0, -170}, 0.02f, 1.0f, m.sprayRadius);
  // The manager's method takes the slider, not the number, so the event's value is ignored and
  // both objects are held by Ref. Either may be gone when the event arrives, hence the double
  // test; the other three sliders here follow the same pattern.
  radius.onValueChanged.add([screen = eng::Ref(&m), r = eng::Ref(&radius)](float) {
    if (screen && r) screen->onSprayRadiusSlider(*r);
  });
  eng::Slider& hardness = slider(sprayRect, "SliderHardness", "HARDNESS", {0, -260}, 1.0f, 50.0f, m.sprayHardness);
  hardness.onValueChanged.add([screen = eng::Ref(&m), h = eng::Ref(&hardness)](float) {
    if (screen && h) screen->onSprayHardnessSlider(*h);
  });

  eng::GameObject& decal = toolConfig(s, "configDecal", m.colorPickerDecal);
  m.configDecal = &decal;
  auto& decalRect = static_cast<eng::RectTransform&>(decal.transform());
  // At 80 high around -70 this ends at -110, and the rotation slider's caption begins at -170 + 38
  // + 16 = -116. A larger preview would run into the caption.
  eng::RectTransform& previewDecal = place(decalRect, "previewDecal", {80, 80}, {0, -70});
  m.previewDecalImage = &image(previewDecal, Color::white());
  eng::Slider& rotation = slider(decalRect, "SliderRotation", "ROTATION", {0, -170}, -180.0f, 180.0f, m.decalRotation);
  rotation.onValueChanged.add([screen = eng::Ref(&m), r = eng::Ref(&rotation)](float) {
    if (screen && r) screen->onRotationSlider(*r);
  });
  eng::Slider& scale = slider(decalRect, "SliderScale", "SCALE", {0, -260}, 0.2f, 3.0f, m.decalScale);
  scale.onValueChanged.add([screen = eng::Ref(&m), sc = eng::Ref(&scale)](float) {
    if (screen && sc) screen->onScaleSlider(*sc);
  });
}

// Builds a page per category and, for each decal, a pair that belongs together: a brush in the
// world and a button that selects it. The pages lie on top of each other, and the category
// component receives all of them to switch between.
void buildDecalBrowser(Screen& s) {
  VXUICustomizationCanvasManager& m = *s.manager;
  // The vertical offset is half the height plus 20, here 120, which leaves a margin of 20 below
  // the panel.
  eng::RectTransform& panel =
      place(*s.canvas, "painelDecal", kBrowserSize, {kMiddleX, 20 + kBrowserSize.y / 2}, {0.5f, 0});
  image(panel, kPanel);
  m.painelDecal = &panel.gameObject();
  auto& browser = panel.gameObject().addComponent<VXUICustomizationCategory>();
  auto& creator = panel.gameObject().addComponent<VXCustomizationDecalUICreator>();
  creator.scrollViewParent = &panel;
  browser.categoryLabel = &label(place(panel, "CategoryLabel", {400, 40}, {0, 75}), "", 26);
  browser.painelItens = &panel;
  actionButton(panel, "PreviousCategory", "<", {60, 60}, {-410, 0},
               bound(browser, [](VXUICustomizationCategory& c) { c.onPreviousCategory(); }));
  actionButton(panel, "NextCategory", ">", {60, 60}, {410, 0},
               bound(browser, [](VXUICustomizationCategory& c) { c.onNextCategory(); }));

  const auto& defs = categories();
  for (std::size_t c = 0; c < defs.size(); ++c) {
    eng::RectTransform& list = place(panel, std::string("ScrollView") + defs[c].name, {720, 110}, {0, -5});
    auto& view = list.gameObject().addComponent<VXUICustomizationScrollView>();
    eng::RectTransform& content = place(list, "Content", {720, 110}, {0, 0});
    view.content = &content;
    auto& group = content.gameObject().addComponent<eng::ToggleGroup>();
    // No decal button is switched on while building, so the group has to accept having none
    // selected.
    group.allowSwitchOff = true;
    for (std::size_t d = 0; d < defs[c].decals.size(); ++d) {
      const DecalDef& def = defs[c].decals[d];
      // Brush and icon share this one texture, so the button shows exactly the shape that is
      // painted.
      const std::shared_ptr<eng::Texture2D> shape = picture(def.inside);
      eng::GameObject& brush = s.decalBrushes->addChild(def.name);
      auto& decal = brush.addComponent<sdk::painting::PaintDecal>();
      decal.shape = shape;

      // Centres the row whatever its length: three decals get slots -1, 0, 1 and so x = -120, 0,
      // 120, while two get -0.5 and 0.5. The count is cast before halving so that even counts keep
      // their half step. Six buttons take 5 × 120 + 100 = 700 of the 720 units; a seventh would
      // stick out.
      const float slot = static_cast<float>(d) - static_cast<float>(defs[c].decals.size() - 1) / 2;
      eng::RectTransform& item = place(content, def.name, {100, 100}, {120.0f * slot, 0});
      image(item, kButton, true);
      auto& button = item.gameObject().addComponent<VXUICustomizationDecalButton>();
      button.icon = &image(place(item, "Icon", {80, 80}, {0, 0}), Color::white());
      button.icon->setSprite(eng::Sprite::create(shape, def.name));
      button.demoButton = &item.gameObject().addComponent<sdk::painting::IsolateButton>();
      // Ties the button to the brush made just above, which is why the brush has to be created
      // first.
      button.demoButton->target = &brush;
      auto& toggle = item.gameObject().addComponent<eng::Toggle>();
      toggle.setGroup(&group);
      // Choosing another decal also switches the old one off, and that event is ignored.
      toggle.onValueChanged.add([ref = eng::Ref(&button)](bool on) {
        if (on && ref) ref->onSelectToggle();
      });
    }
    // The dots sit at -20, 0 and 20, which is centred for three categories only; a fourth would
    // need another start value.
    eng::RectTransform& dot = place(panel, "Indicator" + std::to_string(c), {5, 5},
                                    {-20 + 20.0f * static_cast<float>(c), -85});
    image(dot, kText);
    // Name, page and dot are handed over together, in table order, so they cannot get out of step.
    browser.categories.push_back({defs[c].name, &list, &dot});
  }
}

// A shade over the whole screen holding a window in its middle; hidden once the scene is made.
eng::RectTransform& dialog(Screen& s, const std::string& name, Vector2 size) {
  eng::RectTransform& shade = stretch(*s.canvas, name);
  image(shade, kDeepShade, true);
  // Hiding the shade hides the window as well, since the window is its child.
  shade.gameObject().addComponent<HideOnCreate>();
  eng::RectTransform& window = place(shade, "Window", size, {0, 0});
  image(window, kPanel, true);
  // Returns the window for the caller to fill. What gets shown and hidden is the shade, which the
  // caller reaches as the window's parent.
  return window;
}

// Builds the save, reset and menu buttons and the three covers: the save question, the saving note
// and the error window. The manager gets the outermost object of each cover, so activating that
// one object shows all of it.
void buildButtons(Screen& s) {
  VXUICustomizationCanvasManager& m = *s.manager;
  eng::RectTransform& panel = pin(*s.canvas, "painelButtons", kButtonsSize, {kRightEdge, 30}, {1, 0});
  image(panel, kPanel);
  m.painelButtons = &panel;
  using M = VXUICustomizationCanvasManager;
  actionButton(panel, "ButtonSave", "SAVE", {190, 80}, {0, 100}, bound(m, [](M& x) { x.onSavePaiting(); }));
  actionButton(panel, "ButtonDefault", "RESET", {190, 80}, {0, 0}, bound(m, [](M& x) { x.onLoadDefault(); }));
  actionButton(panel, "ButtonMenu", "MENU", {190, 80}, {0, -100}, bound(m, [](M& x) { x.onMainMenu(); }));

  eng::RectTransform& ask = dialog(s, "painelSaveChanges", kDialogSize);
  label(place(ask, "Question", {kDialogSize.x - 40, 60}, {0, 80}), "SAVE YOUR PAINT BEFORE LEAVING?", 30);
  actionButton(ask, "ButtonSaveToMenu", "SAVE", {220, 80}, {-250, -70}, bound(m, [](M& x) { x.onSaveToMenu(); }));
  actionButton(ask, "ButtonDiscard", "DISCARD", {220, 80}, {0, -70}, bound(m, [](M& x) { x.onDiscard(); }));
  eng::GameObject& askShade = ask.parent()->gameObject();
  // Cancel only closes the question. It does not go through the manager, so nothing is saved or
  // discarded and the player stays in the scene.
  actionButton(ask, "ButtonCancel", "CANCEL", {220, 80}, {250, -70}, [panel = eng::Ref(&askShade)] {
    if (panel) panel->setActive(false);
  });
  m.painelSaveChanges = &askShade;

  // This cover has no button, so the player cannot close it; it stays until code hides it.
  eng::RectTransform& saving = stretch(*s.canvas, "painelSaving");
  image(saving, kDeepShade, true);
  saving.gameObject().addComponent<HideOnCreate>();
  label(place(saving, "Saving", {600, 80}, {0, 0}), "SAVING...", 40);
  m.painelSaving = &saving.gameObject();

  // The window is 80 higher than the question's to make room for the message. With 200 units above
  // and below the middle, the title spans 115 to 165, the message -65 to 105 and the button -170
  // to -90.
  eng::RectTransform& error = dialog(s, "painelError", {kDialogSize.x, kDialogSize.y + 80});
  label(place(error, "Title", {kDialogSize.x - 40, 50}, {0, 140}), "SOMETHING WENT WRONG", 30, kAccent);
  eng::Text& message = label(place(error, "Message", {kDialogSize.x - 60, 170}, {0, 20}), "", 22);
  m.textError = message;
  actionButton(error, "ButtonCloseError", "OK", {220, 80}, {0, -130}, bound(m, [](M& x) { x.onCloseError(); }));
  m.painelError = &error.parent()->gameObject();
}

// Creates the facts panel with empty labels; the texts are left to VXUIMenuAircraftInfo.
void buildInfoPanel(Screen& s) {
  eng::RectTransform& panel = place(*s.canvas, "PainelInfo", kInfoSize, {kMiddleX, -(20 + kInfoSize.y / 2)}, {0.5f, 1});
  image(panel, kPanel);
  auto& info = panel.gameObject().addComponent<VXUIMenuAircraftInfo>();
  info.painelInfo = panel;
  info.textAircraftName = &label(place(panel, "Name", {kInfoSize.x - 40, 70}, {0, -45}, {0.5f, 1}), "", 28, kAccent,
                                 eng::TextAnchor::MiddleLeft);
  // Pointers to the component's fields, in the order of the rows on screen. Reordering them moves
  // the facts without touching the layout.
  const std::array<eng::Ref<eng::Text>*, 5> facts{&info.textAircraftWingspan, &info.textAircraftLength,
                                                  &info.textAircraftSmoke, &info.textAircraftGear,
                                                  &info.textAircraftFlap};
  for (std::size_t i = 0; i < facts.size(); ++i) {
    // Rows are 38 apart and 36 high. The first is centred at -100, just under the name, and the
    // fifth at -252, so it ends at -270 inside the 280-high panel; a sixth row would need a higher
    // one.
    const float y = -100 - 38 * static_cast<float>(i);
    *facts[i] = &label(place(panel, "Info", {kInfoSize.x - 40, 36}, {0, y}, {0.5f, 1}), "", 21, kText,
                       eng::TextAnchor::MiddleLeft);
  }
}

// Puts three camera components on the panel's object, each with its own slider. The slider is
// assigned before its listener is added, because onSliderChange receives no value and has only the
// component's own fields to go by.
void buildCameraSliders(Screen& s) {
  VXUICustomizationCanvasManager& m = *s.manager;
  eng::RectTransform& panel = pin(*s.canvas, "painelSliders", kSlidersSize, {kRightEdge, 0}, {1, 0.5f});
  image(panel, kPanel);
  m.painelSliders = &panel;
  eng::GameObject& holder = panel.gameObject();
  auto& pitch = holder.addComponent<VXCustomizationCameraPitch>();
  // The start value is read from the orbit, so a changed start pitch in buildWorld must stay
  // within -10..80.
  pitch.slider = &slider(panel, "SliderPitch", "PITCH", {0, 90}, -10.0f, 80.0f, s.orbit->pitch);
  pitch.dragYaw = s.orbit;
  pitch.slider->onValueChanged.add([ref = eng::Ref(&pitch)](float) {
    if (ref) ref->onSliderChange();
  });
  auto& yaw = holder.addComponent<VXCustomizationCameraYaw>();
  yaw.slider = &slider(panel, "SliderYaw", "YAW", {0, -10}, -180.0f, 180.0f, s.orbit->yaw);
  yaw.dragYaw = s.orbit;
  yaw.slider->onValueChanged.add([ref = eng::Ref(&yaw)](float) {
    if (ref) ref->onSliderChange();
  });
  // Unlike pitch and yaw, zoom is given no orbit here, and its slider starts at a fixed 1.
  auto& zoom = holder.addComponent<VXUICustomizationCameraZoom>();
  zoom.slider = &slider(panel, "SliderZoom", "ZOOM", {0, -110}, 0.3f, 1.5f, 1.0f);
  zoom.slider->onValueChanged.add([ref = eng::Ref(&zoom)](float) {
    if (ref) ref->onSliderChange();
  });
}

// Runs once per build of the scene. The Screen is a local that dies on return, so handlers may
// keep Refs to the objects it points at but never a reference to the Screen itself.
void buildCustomizationScene(eng::Scene& scene) {
  scene.createRoot("VXSceneManagementListener").addComponent<VXSceneManagementListener>();
  Screen s;
  buildWorld(scene, s);
  buildCanvas(scene, s);
  buildTools(s);
  buildToolConfigs(s);
  buildDecalBrowser(s);
  buildCameraSliders(s);
  buildInfoPanel(s);
  // Comes last so that the full-screen covers are added to the canvas after the panels they have
  // to lie over.
  buildButtons(s);
}

}  // namespace

// Only records the builder under the scene's name; nothing is created yet. It belongs before
// registerBuildList, which gives listed names without a builder a placeholder scene.
void registerCustomizationScene(eng::Engine& engine) {
  engine.sceneRegistry().add(kCustomizationScene, &buildCustomizationScene);
}

}  // namespace content
