/*
 * Builds a developer scene in code: four cubes with a camera and a light, and a canvas with a
 * catalogue list, a column of test buttons, a Play button and an ad-network panel.
 * buildToolsTestScene makes the VXToolsTest component on an inactive object, lets the smaller
 * builders fill in its references, and activates it last. Button presses go straight to methods of
 * the components through onClick. Catalogue items and network rows are not placed here; their
 * builders are handed over as prefabs, to be copied at run time.
 */
#include "content/maps/ToolsTestScene.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "content/ui/UiBlocks.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/menu/VXMenuButtonItem.h"
#include "game/menu/VXMenuButtonPlay.h"
#include "game/services/VXToolsMediationNetworkTest.h"
#include "game/services/VXToolsMediationTest.h"
#include "game/services/VXToolsTest.h"
#include "game/shell/VXCanvasResizer.h"
#include "game/shell/VXSceneManagementListener.h"

namespace content {
namespace {

using namespace content::ui;

using eng::Color;
using eng::Vector2;

// The developer scene keeps its own, plainer look.
constexpr Color kDevPanel{0.1f, 0.12f, 0.16f, 0.9f};
constexpr Color kDevButton{0.22f, 0.3f, 0.4f, 1};
constexpr float kDevButtonFont = 26;

// Reference pixels (1920 × 1080).
constexpr Vector2 kActionSize{360, 72};
// Measured from centre to centre: 72 of button and a gap of 12. Raise it along with kActionSize.y,
// or the buttons overlap.
constexpr float kActionSpacing = 84;
constexpr Vector2 kListSize{560, 720};
constexpr float kItemHeight = 70;
// A network row: its name on a line of its own across the row, the three buttons below it, so a long
// name ("VXTools (VXAdNetwork_Corvanta)") is never cut or covered.
constexpr Vector2 kRowSize{760, 116};
// The heights share the row's 116: 6 above the name, 44 for the name, 52 for the buttons and 10
// below them, which leaves 4 between name and buttons. A taller name or button needs a taller
// kRowSize.
constexpr Vector2 kRowNameSize{720, 44};
constexpr Vector2 kRowButtonSize{220, 52};
// Centre to centre, so buttons 220 wide stand 20 apart. Three of them span 2 * 240 + 220 = 700 of
// the row's 760.
constexpr float kRowButtonPitch = 240;

// World units: the cubes in a row in front of the camera.
constexpr std::array kCubeX{-3.0f, -1.0f, 1.0f, 3.0f};
constexpr eng::Vector3 kCameraPosition{0, 0, -9};

// One catalogue record's button; the developer scene names each copy after its record's key.
std::unique_ptr<eng::GameObject> buildItemModel() {
  // The object is built outside any scene and passed to the caller as its owner. Its title starts
  // blank, and the references to title and mark are set here so that the item component can reach
  // both.
  auto root = std::make_unique<eng::GameObject>("MenuButtonItem");
  eng::RectTransform& rt = root->useTransform<eng::RectTransform>();
  rt.setSizeDelta({kListSize.x, kItemHeight});
  image(rt, kDevButton, true);
  eng::Button& b = root->addComponent<eng::Button>();
  auto& item = root->addComponent<VXMenuButtonItem>();
  item.menuLocation = VXMenuButtonItem::MenuLocation::MENU_LOCATION_OTHER;
  eng::RectTransform& title = stretch(rt, "InAppTitle");
  eng::Text& titleText = label(title, "", 26);
  // With rich text off, a title that contains angle brackets is shown as written instead of being
  // read as markup.
  titleText.setSupportRichText(false);
  item.InAppTitle = title.gameObject();
  eng::RectTransform& mark = place(rt, "Selected", {16, kItemHeight - 10}, {14, 0}, {0, 0.5f});
  image(mark, kAccent);
  item.InAppSelectedImage = mark.gameObject();
  onClick(b, item, [](VXMenuButtonItem& i) { i.OnButtonPressed(); });
  return root;
}

// One network's row: its name and the interstitial, rewarded and banner buttons.
std::unique_ptr<eng::GameObject> buildNetworkRow() {
  auto root = std::make_unique<eng::GameObject>("NetworkRow");
  eng::RectTransform& rt = root->useTransform<eng::RectTransform>();
  rt.setSizeDelta(kRowSize);
  image(rt, kDevPanel);
  auto& row = root->addComponent<VXToolsMediationNetworkTest>();
  eng::Text& name = label(place(rt, "NetworkName", kRowNameSize, {0, -kRowNameSize.y / 2 - 6}, {0.5f, 1}), "", 24);
  name.setAlignment(eng::TextAnchor::MiddleLeft);
  row.networkName = &name;
  // Ties each button to the row's field that holds it and the method it calls, both as member
  // pointers, so one loop can build and wire all three. A further button needs an entry here and
  // room in the row.
  struct Action {
    const char* name;
    float x;
    eng::Ref<eng::Button> VXToolsMediationNetworkTest::*field;
    void (VXToolsMediationNetworkTest::*call)();
  };
  const std::array actions{
      Action{"Interstitial", -kRowButtonPitch, &VXToolsMediationNetworkTest::interstitialButton,
             &VXToolsMediationNetworkTest::ShowInterstitial},
      Action{"Rewarded", 0, &VXToolsMediationNetworkTest::rewardedButton, &VXToolsMediationNetworkTest::ShowRewarded},
      Action{"Banner", kRowButtonPitch, &VXToolsMediationNetworkTest::bannerbutton,
             &VXToolsMediationNetworkTest::ShowHideBanner},
  };
  for (const Action& a : actions) {
    eng::Button& b = textButton(place(rt, a.name, kRowButtonSize, {a.x, kRowButtonSize.y / 2 + 10}, {0.5f, 0}), a.name,
                                22, kDevButton);
    row.*a.field = b;
    // The method pointer is copied into the handler because the table is local to this function
    // and is gone by the time a button is pressed. A reference to the entry would dangle.
    onClick(b, row, [call = a.call](VXToolsMediationNetworkTest& r) { (r.*call)(); });
  }
  return root;
}

eng::GameObject& buildCube(eng::Scene& scene, const std::string& name, float x, const Color& colour) {
  eng::GameObject& cube = scene.createRoot(name);
  cube.transform().setPosition({x, 0, 0});
  cube.addComponent<eng::MeshFilter>().setMesh(eng::Primitives::cube(1));
  // Each cube gets a material of its own, so changing the colour or texture of one leaves the
  // other three as they are.
  auto material = std::make_shared<eng::Material>();
  material->setName(name);
  material->setColor(colour);
  cube.addComponent<eng::MeshRenderer>().setSharedMaterial(std::move(material));
  return cube;
}

void buildWorld(eng::Scene& scene, VXToolsTest& tools) {
  eng::GameObject& cameraObject = scene.createRoot("Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setPosition(kCameraPosition);
  eng::Camera& camera = cameraObject.addComponent<eng::Camera>();
  camera.clearFlags = eng::CameraClearFlags::SolidColor;
  eng::GameObject& sun = scene.createRoot("Directional Light");
  sun.transform().setEulerAngles({50, -30, 0});
  sun.addComponent<eng::Light>().type = eng::LightType::Directional;
  // Tinted until the bundle's textures arrive, so a failed load shows.
  tools.cubeRED = buildCube(scene, "CubeRED", kCubeX[0], {0.5f, 0.2f, 0.2f, 1});
  tools.cubeGREEN = buildCube(scene, "CubeGREEN", kCubeX[1], {0.2f, 0.5f, 0.2f, 1});
  tools.cubeBLUE = buildCube(scene, "CubeBLUE", kCubeX[2], {0.2f, 0.2f, 0.5f, 1});
  tools.cubeWHITE = buildCube(scene, "CubeWHITE", kCubeX[3], {0.5f, 0.5f, 0.5f, 1});
}

// The catalogue list on the left; returns its content.
eng::RectTransform& buildCatalogue(eng::RectTransform& main) {
  // The offset is to the view's centre, so half the width plus 40 puts its left edge 40 from the
  // canvas edge.
  eng::RectTransform& view = place(main, "InAppPurchaseScroll", kListSize, {kListSize.x / 2 + 40, 0}, {0, 0.5f});
  return scrollList(view, 6, kDevPanel);
}

void buildActions(eng::RectTransform& main, VXToolsTest& tools) {
  struct Action {
    const char* name;
    const char* text;
    void (VXToolsTest::*call)();
  };
  const std::array actions{
      Action{"ButtonShowFullScreenAd", "Show Rewarded", &VXToolsTest::TestShowFullScreenAd},
      Action{"ButtonLoadCubeTexture", "Load Cube Texture", &VXToolsTest::LoadCubeTexture},
      Action{"ButtonShowLog", "Show Log", &VXToolsTest::TestShowLog},
      Action{"ButtonAdInspector", "Ad Inspector", &VXToolsTest::ShowAdMobMediation},
      Action{"ButtonReloadScene", "Reload Scene", &VXToolsTest::TestReloadScene},
      Action{"ButtonResetSettings", "Reset Settings", &VXToolsTest::TestResetSettings},
  };
  // Offsets run down from the top right corner, with y the centre of the next button. The six
  // buttons sit at -80, -164 and so on to -500, and the loop leaves y at -584.
  float y = -80;
  for (const Action& a : actions) {
    eng::Button& b = textButton(place(main, a.name, kActionSize, {-kActionSize.x / 2 - 40, y}, {1, 1}), a.text,
                                kDevButtonFont, kDevButton);
    onClick(b, tools, [call = a.call](VXToolsTest& t) { (t.*call)(); });
    y -= kActionSpacing;
  }
  // Placed from the y the loop left, so the text moves down by itself when an action is added.
  // With six actions its centre is at -604 and its top at -559, clear of the last button's lower
  // edge at -536.
  tools.rewardText = &label(place(main, "RewardText", {360, 90}, {-kActionSize.x / 2 - 40, y - 20}, {1, 1}), "", 24);
}

// The play component sits on the outer object and the clickable face on a child stretched over it.
// The component is given the face's button and name text, and is then listed in the tools'
// menuButtons.
void buildPlay(eng::RectTransform& main, VXToolsTest& tools) {
  eng::RectTransform& rt = place(main, "MenuButtonPlay", {360, 110}, {-220, 90}, {1, 0});
  auto& play = rt.gameObject().addComponent<VXMenuButtonPlay>();
  eng::RectTransform& face = stretch(rt, "ButtonPlay");
  eng::Button& b = textButton(face, "PLAY", 40, kDevButton);
  play.myButton = b;
  play.inAppName = &label(place(face, "AircraftName", {340, 30}, {0, -36}), "", 20);
  onClick(b, play, [](VXMenuButtonPlay& p) { p.OnButtonPressed(); });
  tools.menuButtons.emplace_back(play);
}

void buildMediation(eng::RectTransform& main) {
  // Right of the catalogue list, left of the action column.
  eng::RectTransform& panel = place(main, "MediationPanel", {kRowSize.x, 360}, {40, -220}, {0.5f, 0.5f});
  image(panel, kDevPanel);
  eng::RectTransform& group = stretch(panel, "MediationGroup");
  auto& layout = group.gameObject().addComponent<eng::VerticalLayoutGroup>();
  layout.setSpacing(6);
  // Neither stretching nor controlling the height lets rows keep the 116 set in buildNetworkRow,
  // which their fixed inner offsets count on.
  layout.setChildForceExpandHeight(false);
  layout.setChildControlHeight(false);
  auto& mediation = panel.gameObject().addComponent<VXToolsMediationTest>();
  mediation.networkRowModel = std::make_shared<const eng::Prefab>("NetworkRow", &buildNetworkRow);
  mediation.mediationGroup = group.gameObject();
}

void buildToolsTestScene(eng::Scene& scene) {
  scene.createRoot("VXSceneManagementListener").addComponent<VXSceneManagementListener>();
  eng::GameObject& toolsObject = scene.createRoot("VXToolsTest");
  toolsObject.setActive(false);  // wired before its first enable
  VXToolsTest& tools = toolsObject.addComponent<VXToolsTest>();
  buildWorld(scene, tools);

  eng::GameObject& canvasObject = scene.createRoot("Canvas");
  eng::RectTransform& canvas = canvasObject.useTransform<eng::RectTransform>();
  tools.gameCanvas = canvasObject.addComponent<eng::Canvas>();
  auto& scaler = canvasObject.addComponent<eng::CanvasScaler>();
  scaler.setUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.setReferenceResolution({1920, 1080});
  // Weighs width and height equally when the screen's shape differs from 16:9.
  scaler.setMatchWidthOrHeight(0.5f);
  eng::RectTransform& main = stretch(canvas, "CanvasMain");
  tools.canvasMainRectTransform = main;
  // The content moves down under a banner while one shows.
  canvasObject.addComponent<VXCanvasResizer>();
  tools.InAppPurchaseScrollContent = buildCatalogue(main).gameObject();
  tools.menuButtonItemModel = std::make_shared<const eng::Prefab>("MenuButtonItem", &buildItemModel);
  buildActions(main, tools);
  buildPlay(main, tools);
  buildMediation(main);
  // Has to stay last: enabling the component sooner would let it run before the cubes, canvas,
  // list content, item model and reward text are set.
  toolsObject.setActive(true);
}

}  // namespace

// Only records the builder under the scene's name; no scene object is made by this call.
void registerToolsTestScene(eng::Engine& engine) { engine.sceneRegistry().add(kToolsTestScene, &buildToolsTestScene); }

}  // namespace content
