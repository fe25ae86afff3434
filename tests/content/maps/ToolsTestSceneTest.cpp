// The developer scene as the game builds it, over the game's own toolkit (ads with the advertising
// SDK's network, games service): it loads headless with every object its components need, its
// buttons reach the facade and the networks, the cubes take the test bundle's textures and the log
// view shows the lines logged.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/maps/ToolsTestScene.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/DebugGui.h"
#include "game/menu/VXInApps.h"
#include "game/menu/VXMenuButtonItem.h"
#include "game/menu/VXMenuButtonPlay.h"
#include "game/services/VXAdMediation.h"
#include "game/services/VXAdNetwork_AdMob.h"
#include "game/services/VXAds.h"
#include "game/services/VXToolsMediationNetworkTest.h"
#include "game/services/VXToolsMediationTest.h"
#include "game/services/VXToolsTest.h"
#include "game/shell/StoredKeys.h"
#include "game/shell/VXAssetBundle.h"
#include "game/shell/VXLoadingScene.h"
#include "game/shell/VXTools.h"
#include "game/shell/VX_STATICS.h"
#include "sdk/ads/AdDiagnostics.h"
#include "sdk/ads/AdsSdk.h"
#include "sdk/consent/ConsentInformation.h"
#include "tests/game/services/AdsFixture.h"
#include "tests/support/TempDir.h"

namespace {

using sdk::ads::AdKind;
using sdk::ads::AdsSdk;

// The game classes reset here keep static state that outlives a fixture, so it is put back both
// before the engine is set up and after each test. Most tests call open() first; the ones that
// need the SDK to fail set its controls before that call.
class ToolsTestSceneTest : public ::testing::Test {
 protected:
  // config() runs inside the initializer list and reads dir, which works because dir is declared
  // ahead of engine. The body then clears leftovers before any content is registered.
  ToolsTestSceneTest() : engine(config()) {
    reset();
    content::registerAll(engine);
    content::registerToolsTestScene(engine);
    // The game's toolkit with a recording house network appended last, as the house network's own
    // registration does.
    std::shared_ptr<const eng::Prefab> game = engine.resources().loadPrefab("VXTools");
    // The original prefab is loaded before its name is registered again, and the lambda keeps it
    // alive by holding the shared pointer. Looking it up inside the builder would ask for the very
    // name that this call replaces.
    engine.resources().addPrefab("VXTools", [game] {
      // Each build yields its own root, so the extra registration is added once per toolkit and
      // does not pile up. Being pushed last, it makes the fake network the last row, which the
      // house row test relies on.
      std::unique_ptr<eng::GameObject> root = game->build();
      root->getComponent<VXAdMediation>()->networkRegistrations.push_back(balsa::test::fakeNetwork(
          {VXAdNetwork::AdType::INTERSTITIAL, VXAdNetwork::AdType::REWARDED, VXAdNetwork::AdType::BANNER}));
      return root;
    });
    sdk::consent::ConsentInformation::controls().consentRequired = false;
  }
  // A destructor body runs before the members are destroyed, so the engine still exists while the
  // statics let go of what they hold.
  ~ToolsTestSceneTest() override { reset(); }
  static void reset() {
    VX_STATICS::resetToDefaults();
    VXTools::resetToDefaults();
    VXLoadingScene::nextSceneName.clear();
    VXMenuButtonPlay::OnPlayPressed.removeAll();
    VXMenuButtonItem::onMenuItemSelected.removeAll();
    VXAssetBundle::UnloadAllAssetBundles();
  }
  // Called while engine is still being constructed, so it may only use members declared before
  // engine. The data folder is a temporary one per fixture, so settings saved by one test are not
  // found by the next.
  eng::EngineConfig config() {
    eng::EngineConfig c;
    c.dataDir = dir.path();
    c.streamingAssetsDir = BALSA_BUILD_DATA_DIR;  // where the build writes the test bundle
    return c;
  }
  // Each frame advances the clock by a fixed 0.05 s, so 20 frames make one second whatever the
  // speed of the machine.
  void frames(int n) { engine.runFrames(n, 1.0 / 20); }

  // The toolkit started with its networks up, then the scene loaded and past its first frames.
  VXToolsTest& open() {
    VXTools* tools = VXTools::Instance();
    EXPECT_NE(tools, nullptr);
    // Stops at the first frame that has a network and gives up after 40 frames, 2 s of game time,
    // so a toolkit that never starts gives a failed check and not a hang.
    for (int i = 0; i < 40 && networks().empty(); ++i) frames(1);
    EXPECT_FALSE(networks().empty());
    frames(2);
    eng::scenes().loadScene(content::kToolsTestScene);
    frames(4);
    VXToolsTest* test = eng::findObjectOfType<VXToolsTest>();
    EXPECT_NE(test, nullptr);
    return *test;
  }
  // Yields an empty list while the toolkit or its mediation component is absent, which lets open()
  // poll it from the first frame. The list is a copy, so a caller can walk it while frames run.
  std::vector<eng::Ref<VXAdNetwork>> networks() {
    VXTools* tools = VXTools::existing();
    VXAdMediation* mediation = tools ? tools->getComponent<VXAdMediation>() : nullptr;
    return mediation ? mediation->adNetworks : std::vector<eng::Ref<VXAdNetwork>>{};
  }
  // An unknown name records a failure and yields a placeholder button, static so that the
  // reference stays valid after the return. If several buttons share a name, the first one found
  // is used.
  static eng::Button& buttonNamed(const std::string& name) {
    for (eng::Button* b : eng::findObjectsOfType<eng::Button>(true))
      if (b->gameObject().name() == name) return *b;
    ADD_FAILURE() << "no button " << name;
    static eng::Button none;
    return none;
  }
  // Tests index this list by network: the first row belongs to the SDK's network and the last to
  // the fake one. The catalogue test checks that the order matches networks().
  static std::vector<VXToolsMediationNetworkTest*> rows() {
    return eng::findObjectsOfType<VXToolsMediationNetworkTest>(true);
  }
  // The name is that of a child object of the row: "Interstitial", "Rewarded" or "Banner". Both
  // the child and its button must exist, since the results are dereferenced directly.
  static eng::Button& rowButton(VXToolsMediationNetworkTest& row, const char* name) {
    return *row.gameObject().transform().find(name)->gameObject().getComponent<eng::Button>();
  }
  VXAdNetwork_AdMob& sdkNetwork() { return *VXTools::existing()->getComponent<VXAdNetwork_AdMob>(); }

  // Must stay declared before engine: members are built in this order and destroyed in reverse, so
  // the folder exists before the engine is given its path and outlasts the engine.
  balsa::test::TempDir dir;
  eng::Engine engine;
};

TEST_F(ToolsTestSceneTest, LoadsHeadlessWithTheCatalogueTheNetworkRowsAndTheCubes) {
  // Installed before open() so that errors logged while the toolkit starts and the scene loads are
  // counted too.
  eng::log::Capture log;
  VXToolsTest& test = open();
  EXPECT_EQ(log.count(eng::log::Level::Error), 0);
  EXPECT_TRUE(test.rewardText && test.canvasMainRectTransform && test.gameCanvas && test.cubeRED &&
              test.cubeGREEN && test.cubeBLUE && test.cubeWHITE);
  EXPECT_EQ(test.rewardText->text(), "");
  // Fatal on mismatch, because element 0 is read further down.
  ASSERT_EQ(test.menuButtons.size(), 1u);

  // One item per record, in table order, named by its key, each handing its record to Play.
  eng::Transform& content = test.InAppPurchaseScrollContent->transform();
  const auto& table = VXInApps::INAPPS();
  ASSERT_EQ(content.childCount(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    eng::GameObject& item = content.child(i).gameObject();
    EXPECT_EQ(item.name(), table[i]->bundle);
    auto* menuItem = item.getComponent<VXMenuButtonItem>();
    ASSERT_NE(menuItem, nullptr);
    ASSERT_EQ(menuItem->myMenuButtons.size(), 1u);
    // Compares addresses: every item must point at the one Play button of the scene, not at a
    // button like it.
    EXPECT_EQ(menuItem->myMenuButtons[0].get(), test.menuButtons[0].get());
  }
  // With nothing stored the first item is centred and selected; Play shows its title.
  auto* first = content.child(0).gameObject().getComponent<VXMenuButtonItem>();
  EXPECT_TRUE(first->selected());
  auto* play = dynamic_cast<VXMenuButtonPlay*>(test.menuButtons[0].get());
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->lastInappSelected, table[0].get());
  EXPECT_EQ(play->inAppName->text(), table[0]->title);

  // One enabled row per network, named after it.
  const std::vector<eng::Ref<VXAdNetwork>> list = networks();
  ASSERT_EQ(rows().size(), list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    VXToolsMediationNetworkTest* row = rows()[i];
    EXPECT_EQ(row->adNetwork.get(), list[i].get());
    EXPECT_TRUE(row->enabled());
    const std::string name = VXToolsMediationNetworkTest::describeNetwork(*list[i]);
    EXPECT_EQ(row->gameObject().name(), name);
    EXPECT_EQ(row->networkName->text(), name);
  }
  EXPECT_NE(rows()[0]->gameObject().name().find("VXAdNetwork_AdMob"), std::string::npos);
}

// Screen rectangle of a UI element: x0, y0, x1, y1 in pixels.
std::array<float, 4> screenRect(const eng::RectTransform& rt) {
  // Takes corners 0 and 2 as the lowest and highest point, which holds for an upright, unmirrored
  // element. The two helpers below depend on that order.
  const auto corners = rt.worldCorners();
  return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}
// Shared edges and overlaps of up to half a pixel do not count. If one box ends at x = 100, a
// neighbour starting at 99.6 is accepted (99.6 < 99.5 is false), while one starting at 99
// overlaps, provided they also meet in y.
bool overlaps(const std::array<float, 4>& a, const std::array<float, 4>& b) {
  return a[0] < b[2] - 0.5f && b[0] < a[2] - 0.5f && a[1] < b[3] - 0.5f && b[1] < a[3] - 0.5f;
}
// Allows half a pixel of overshoot on each side: with an outer right edge at 100, an inner edge at
// 100.4 passes and one at 100.6 fails.
bool inside(const std::array<float, 4>& inner, const std::array<float, 4>& outer) {
  return inner[0] >= outer[0] - 0.5f && inner[1] >= outer[1] - 0.5f && inner[2] <= outer[2] + 0.5f &&
         inner[3] <= outer[3] + 0.5f;
}

// Each network's name fits its cell, which no button of its row covers, and every row lies inside the
// panel without touching another.
TEST_F(ToolsTestSceneTest, NetworkNamesFitTheirCellsAndNothingInTheRowsOverlaps) {
  open();
  const auto& panel = static_cast<const eng::RectTransform&>(eng::GameObject::find("MediationPanel")->transform());
  std::vector<std::array<float, 4>> rowRects;
  for (VXToolsMediationNetworkTest* row : rows()) {
    SCOPED_TRACE(row->gameObject().name());
    const auto& nameRect = static_cast<const eng::RectTransform&>(row->networkName->gameObject().transform());
    EXPECT_LE(row->networkName->preferredWidth(), nameRect.rect().width) << "the name runs out of its cell";
    EXPECT_LE(row->networkName->preferredHeight(), nameRect.rect().height);
    const auto& rowRect = static_cast<const eng::RectTransform&>(row->gameObject().transform());
    EXPECT_TRUE(inside(screenRect(nameRect), screenRect(rowRect)));
    for (const char* name : {"Interstitial", "Rewarded", "Banner"}) {
      const auto& button = static_cast<const eng::RectTransform&>(rowButton(*row, name).gameObject().transform());
      EXPECT_FALSE(overlaps(screenRect(nameRect), screenRect(button))) << name;
      EXPECT_TRUE(inside(screenRect(button), screenRect(rowRect))) << name;
    }
    EXPECT_TRUE(inside(screenRect(rowRect), screenRect(panel)));
    // Each row is compared only with the rows already visited, which covers every pair once and
    // never a row with itself.
    for (const auto& other : rowRects) EXPECT_FALSE(overlaps(other, screenRect(rowRect)));
    rowRects.push_back(screenRect(rowRect));
  }
}

TEST_F(ToolsTestSceneTest, TheSceneMovesDownUnderTheSdkBannerAndBackWhenItHides) {
  VXToolsTest& test = open();
  VXToolsMediationNetworkTest& sdkRow = *rows()[0];
  rowButton(sdkRow, "Banner").press();
  frames(3);
  // Fatal, because without a banner height the check on the canvas offset would say nothing about
  // the banner.
  ASSERT_GT(VXTools::existing()->getComponent<VXAds>()->bannerHeight, 0);
  // A negative y offset pulls the canvas's top edge down from its anchor; zero, expected after the
  // second press, puts it back.
  EXPECT_LT(test.canvasMainRectTransform->offsetMax().y, 0) << "the banner covers nothing of the scene";
  rowButton(sdkRow, "Banner").press();
  frames(3);
  EXPECT_EQ(test.canvasMainRectTransform->offsetMax().y, 0);
}

TEST_F(ToolsTestSceneTest, TheRewardedButtonShowsTheFacadesAdAndShowsItsCompletion) {
  VXToolsTest& test = open();
  buttonNamed("ButtonShowFullScreenAd").press();
  // No frame runs between the press and this check, so the press itself has to reach the SDK.
  EXPECT_EQ(AdsSdk::record().showsOf(AdKind::Rewarded), 1);
  // Waits for the reward text for at most 60 frames, 3 s of game time, and leaves the loop as soon
  // as it appears.
  for (int i = 0; i < 60 && test.rewardText->text().empty(); ++i) frames(1);
  EXPECT_EQ(test.rewardText->text(), "Completed: COINS\n-> amount: 1");
  // A second press empties the line first.
  AdsSdk::controls()[AdKind::Rewarded].autoClose = -1;
  frames(10);
  buttonNamed("ButtonShowFullScreenAd").press();
  // Read without running a frame, so the old text must be cleared by the press itself and not by a
  // later update.
  EXPECT_EQ(test.rewardText->text(), "");
}

TEST_F(ToolsTestSceneTest, WithoutARewardedAdReadyNothingShowsAndTheLineStaysEmpty) {
  // Set before open(), because the networks start, and can ask for their ads, during the frames
  // that open() runs.
  AdsSdk::controls()[AdKind::Rewarded].load = sdk::ads::AdKindControls::LoadAnswer::Error;
  VXToolsTest& test = open();
  buttonNamed("ButtonShowFullScreenAd").press();
  // Two seconds of game time, so that an ad shown late would be caught as well as one shown by the
  // press.
  frames(40);
  EXPECT_EQ(AdsSdk::record().showsOf(AdKind::Rewarded), 0);
  EXPECT_EQ(AdsSdk::fullScreenAdsOnScreen(), 0);
  EXPECT_EQ(test.rewardText->text(), "");
}

TEST_F(ToolsTestSceneTest, RowButtonsCallTheirNetworkDirectlyAndTheBannerButtonToggles) {
  open();
  VXToolsMediationNetworkTest& row = *rows()[0];
  frames(8);  // past a refresh: the ready kinds' buttons are live
  EXPECT_TRUE(rowButton(row, "Interstitial").interactable());
  rowButton(row, "Interstitial").press();
  EXPECT_EQ(AdsSdk::record().showsOf(AdKind::Interstitial), 1);
  frames(40);  // the ad closes itself and the next one loads
  rowButton(row, "Rewarded").press();
  EXPECT_EQ(AdsSdk::record().showsOf(AdKind::Rewarded), 1);
  frames(40);

  ASSERT_TRUE(sdkNetwork().bannerAd);
  // Goes straight to the network, past the row's button, to start from a hidden banner. Otherwise
  // the first press could seem to work on a banner that was already visible.
  sdkNetwork().Hide(VXAdNetwork::AdType::BANNER);
  frames(2);
  ASSERT_FALSE(sdkNetwork().bannerAd->visible());
  rowButton(row, "Banner").press();
  frames(2);
  EXPECT_TRUE(row.showBanner);
  EXPECT_TRUE(sdkNetwork().bannerAd->visible());
  rowButton(row, "Banner").press();
  frames(2);
  EXPECT_FALSE(row.showBanner);
  EXPECT_FALSE(sdkNetwork().bannerAd->visible());
}

TEST_F(ToolsTestSceneTest, TheHouseRowIsLiveFromTheStartAndItsBannerButtonShowsThenHides) {
  open();
  VXToolsMediationNetworkTest& row = *rows().back();
  auto* house = dynamic_cast<balsa::test::FakeAdNetwork*>(row.adNetwork.get());
  ASSERT_NE(house, nullptr);
  for (const char* name : {"Interstitial", "Rewarded", "Banner"}) EXPECT_TRUE(rowButton(row, name).interactable()) << name;
  // Drops the calls recorded during startup, leaving only those made by the three presses. The
  // comparison of the whole list then checks their order and that nothing else was called.
  house->calls.clear();
  rowButton(row, "Rewarded").press();
  rowButton(row, "Banner").press();
  rowButton(row, "Banner").press();
  EXPECT_EQ(house->calls, (std::vector<std::string>{"Show:REWARDED", "Show:BANNER", "Hide:BANNER"}));
}

TEST_F(ToolsTestSceneTest, ARowsButtonsFollowTheReadinessOfItsNetwork) {
  AdsSdk::controls()[AdKind::Interstitial].load = sdk::ads::AdKindControls::LoadAnswer::Error;
  open();
  VXToolsMediationNetworkTest& row = *rows()[0];
  frames(8);
  EXPECT_FALSE(rowButton(row, "Interstitial").interactable());
  // The rewarded kind is left to load normally. It shows that the row does enable buttons by now,
  // so the disabled interstitial button is due to its failed load.
  EXPECT_TRUE(rowButton(row, "Rewarded").interactable());
}

TEST_F(ToolsTestSceneTest, TheCubesTakeTheTestBundlesTexturesOnWhite) {
  VXToolsTest& test = open();
  // The textures are read right after the press with no frame in between, so the bundle has to be
  // loaded and applied within the press.
  buttonNamed("ButtonLoadCubeTexture").press();
  struct Cube {
    eng::GameObject* object;
    eng::Color32 centre;
  };
  // The fills the bundle's manifest gives each texture.
  const std::vector<Cube> cubes{{test.cubeRED.get(), {220, 40, 40}},
                                {test.cubeGREEN.get(), {40, 200, 70}},
                                {test.cubeBLUE.get(), {40, 90, 230}},
                                {test.cubeWHITE.get(), {245, 245, 245}}};
  for (const Cube& cube : cubes) {
    eng::Renderer* renderer = cube.object->getComponent<eng::Renderer>();
    auto texture = std::dynamic_pointer_cast<eng::Texture2D>(renderer->sharedMaterial()->mainTexture());
    ASSERT_TRUE(texture) << cube.object->name();
    const eng::Color32 c = texture->getPixel32(texture->width() / 2, texture->height() / 2);
    EXPECT_EQ(c.r, cube.centre.r) << cube.object->name();
    EXPECT_EQ(c.g, cube.centre.g) << cube.object->name();
    EXPECT_EQ(c.b, cube.centre.b) << cube.object->name();
    // The material colour is checked apart from the texel because a tint left on the cube would
    // alter what is drawn while the texture still matched.
    EXPECT_EQ(renderer->sharedMaterial()->color(), eng::Color::white()) << cube.object->name();
  }
}

TEST_F(ToolsTestSceneTest, TheCubesTurnAboutTheVerticalAtFiftyDegreesPerSecond) {
  VXToolsTest& test = open();
  eng::Transform& cube = test.cubeRED->transform();
  const eng::Vector3 position = cube.position();
  const float yaw = cube.eulerAngles().y;
  frames(20);  // 1 s
  // 20 frames of 0.05 s at 50 degrees per second give 50 degrees. deltaAngle handles the wrap at
  // 360: from 340 to 30 it gives 50, not -310. One frame turns the cube by 2.5 degrees, so the
  // tolerance of 0.5 exposes a single missing or extra frame.
  EXPECT_NEAR(eng::math::deltaAngle(yaw, cube.eulerAngles().y), 50, 0.5f);
  // The cube must spin in place; a turn about some other point would give the same yaw but move
  // it.
  EXPECT_NEAR((cube.position() - position).magnitude(), 0, 1e-4f);
}

TEST_F(ToolsTestSceneTest, TheLogViewHidesTheUiAndShowsNewLinesUntilClosed) {
  VXToolsTest& test = open();
  buttonNamed("ButtonShowLog").press();
  frames(1);
  EXPECT_TRUE(test.showLog);
  EXPECT_FALSE(test.canvasMainRectTransform->gameObject().activeSelf());
  // An empty mask makes the camera draw no layer; all 32 bits set, as expected after closing,
  // makes it draw every one.
  EXPECT_EQ(eng::Camera::main()->cullingMask, 0u);
  EXPECT_TRUE(eng::DebugGui::current().hasWindow(VXToolsTest::kLogWindow));

  eng::log::info("[Test] a line for the view");
  const std::string text = test.logMessage();
  const std::string entry = " info\n[Test] a line for the view\n\n\n";
  ASSERT_NE(text.find(entry), std::string::npos) << text;
  // Reads the 13 characters just before the entry, counted from the end of the text, so the entry
  // must also be the last one. The entry has 35 characters: in a text of 200, the stamp runs from
  // 152 up to 165. No frame has run since the line was logged, so the clock still shows the time
  // it was stamped with.
  EXPECT_EQ(text.substr(text.size() - entry.size() - 13, 13), VXToolsTest::timeStamp(test.realtimeSinceStartup));

  test.CloseLog();
  frames(1);
  EXPECT_FALSE(test.showLog);
  EXPECT_TRUE(test.canvasMainRectTransform->gameObject().activeSelf());
  EXPECT_EQ(eng::Camera::main()->cullingMask, 0xFFFFFFFFu);
  EXPECT_FALSE(eng::DebugGui::current().hasWindow(VXToolsTest::kLogWindow));
}

TEST_F(ToolsTestSceneTest, TheAdInspectorLogsItsTwoLinesWhenItCloses) {
  open();
  struct Case {
    std::optional<sdk::ads::AdError> error;
    const char* second;
  };
  // The first line is expected with and without an error. The error's message is joined directly
  // to the second, which is why it begins with a space.
  const std::vector<Case> cases{{std::nullopt, "[AdMobTest] OpenAdInspector"},
                                {sdk::ads::AdError{3, " Internal error."}, "[AdMobTest] OpenAdInspector Internal error."}};
  for (const Case& c : cases) {
    sdk::ads::AdDiagnostics::controls().error = c.error;
    // A new capture for each case, so the lines of the first do not show up in the second.
    eng::log::Capture log;
    buttonNamed("ButtonAdInspector").press();
    // Nothing may be logged by the press itself; the lines come in the frames that follow, when
    // the inspector closes.
    EXPECT_FALSE(log.contains("OpenAdInspector"));
    frames(2);
    std::vector<std::string> lines;
    for (const auto& line : log.lines())
      if (line.text.find("[AdMobTest]") != std::string::npos) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"[AdMobTest] OpenAdInspector ERROR!!!!", c.second}));
  }
  EXPECT_EQ(sdk::ads::AdDiagnostics::opens(), 2);
}

TEST_F(ToolsTestSceneTest, PlayStoresTheChosenKeyAndReloadsTheScene) {
  VXToolsTest& test = open();
  // A record other than the first, which is selected by default when nothing is stored. The key
  // found afterwards therefore comes from the item pressed here.
  const std::string key = VXInApps::INAPPS()[5]->bundle;
  test.InAppPurchaseScrollContent->transform().find(key)->gameObject().getComponent<eng::Button>()->press();
  buttonNamed("ButtonPlay").press();
  EXPECT_EQ(engine.settings().getString(StoredKeys::kPlayPressed), key);
  // A second Settings object reads the same file, which shows that the key was written to disk and
  // not just held in memory.
  eng::Settings saved(engine.settings().file());
  saved.load();
  EXPECT_EQ(saved.getString(StoredKeys::kPlayPressed), key);
  EXPECT_EQ(VXLoadingScene::nextSceneName, content::kToolsTestScene);
  frames(2);
  // The reload passes through the loading scene, which is the active one after two frames; the
  // scene to return to waits in nextSceneName.
  EXPECT_EQ(eng::scenes().activeScene().name(), "LoadingScene");
}

TEST_F(ToolsTestSceneTest, ResetLeavesNoStoredSettingBehind) {
  open();
  engine.settings().setString("SELECTED_LAST_FAMILY", "PACKJET");
  engine.settings().setInt("MISSION_SELECTED", 4);
  // Written to disk first, so that the file holds something to remove. Otherwise the check on the
  // reloaded file could pass without the reset touching it.
  engine.settings().save();
  buttonNamed("ButtonResetSettings").press();
  // The count covers the whole store, so the reset has to clear every key and not only the two set
  // above.
  EXPECT_EQ(engine.settings().size(), 0u);
  eng::Settings saved(engine.settings().file());
  saved.load();
  EXPECT_EQ(saved.size(), 0u);
  EXPECT_EQ(VXLoadingScene::nextSceneName, content::kToolsTestScene);
}

}  // namespace
