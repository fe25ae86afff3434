/*
 * Builds the loading screen's canvas in code and connects its widgets to a VXLoadingScene
 * component, which drives them afterwards. Registration only stores the builder under the scene's
 * name. VXLoadingScene::nextSceneName is read during the build to choose the sounds to prepare, so
 * it has to be set before this scene is built.
 */
#include "content/maps/LoadingScene.h"

#include <string>

#include "content/maps/MapScenes.h"
#include "content/maps/SceneNames.h"
#include "content/ui/UiBlocks.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/VXLoadingScene.h"

namespace content {
namespace {

using namespace ui;

void buildLoadingScene(eng::Scene& scene) {
  eng::GameObject& root = scene.createRoot("LoadingCanvas");
  eng::RectTransform& canvasRt = root.useTransform<eng::RectTransform>();
  root.addComponent<eng::Canvas>();
  eng::CanvasScaler& scaler = root.addComponent<eng::CanvasScaler>();
  scaler.setReferenceResolution({1920, 1080});
  // Halfway between matching the width and matching the height, so a screen of another shape than
  // 1920 by 1080 is scaled by a compromise of both.
  scaler.setMatchWidthOrHeight(0.5f);

  eng::RectTransform& background = span(canvasRt, "Background", {0, 0}, {1, 1}, {0, 0});
  background.gameObject().addComponent<eng::Image>().setColor(eng::Color(0.07f, 0.11f, 0.16f, 1));

  eng::Text& percentage = label(span(canvasRt, "Percentage", {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 120}, {0, 60}), "0%", 72,
                                kText, eng::TextAnchor::MiddleCenter);

  // The fill is a child stretched over the whole bar and is revealed from the left by its fill
  // amount: 0 shows only the dark back, and 0.5 would cover 600 of the 1200 units.
  eng::RectTransform& barBack = span(canvasRt, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {1200, 28}, {0, -40});
  barBack.gameObject().addComponent<eng::Image>().setColor(eng::Color(0.2f, 0.25f, 0.3f, 1));
  eng::RectTransform& fill = span(barBack, "BarFill", {0, 0}, {1, 1}, {0, 0});
  eng::Image& bar = fill.gameObject().addComponent<eng::Image>();
  bar.setColor(eng::Color(0.95f, 0.7f, 0.2f, 1));
  bar.setType(eng::Image::Type::Filled);
  bar.setFillMethod(eng::Image::FillMethod::Horizontal);
  bar.setFillOrigin(eng::Image::OriginHorizontal::Left);
  bar.setFillAmount(0);

  eng::Text& version = label(span(canvasRt, "Version", {1, 0}, {1, 0}, {700, 60}, {-370, 50}), "", 28, kText,
                             eng::TextAnchor::LowerRight);

  eng::RectTransform& noticeRt = span(canvasRt, "MayTakeAwhile", {0.5f, 0.5f}, {0.5f, 0.5f}, {1400, 80}, {0, -130});
  label(noticeRt, "Loading may take a while the first time, please wait...", 34, kText, eng::TextAnchor::MiddleCenter);
  // The notice starts hidden as a whole object, which is why the component below is given the game
  // object and not the text.
  noticeRt.gameObject().setActive(false);

  // The sounds of the scene to come are made while this one waits and loads it.
  prepareMapSounds(VXLoadingScene::nextSceneName);

  // The component sits on a root of its own, so it refers to widgets in another hierarchy:
  // removing the canvas or one of these widgets means changing these assignments too.
  VXLoadingScene& loading = scene.createRoot("VXLoadingScene").addComponent<VXLoadingScene>();
  loading.percentage = &percentage;
  loading.imageBar = &bar;
  loading.versionText = &version;
  loading.mayTakeAwhile = &noticeRt.gameObject();
}

}  // namespace

void registerLoadingScene(eng::Engine& engine) { engine.sceneRegistry().add(kLoadingScene, &buildLoadingScene); }

}  // namespace content
