/*
 * Swaps the previewed aircraft behind a black fade. SpawnModel notes the key, starts the fade to
 * black and schedules StartLoading, which replaces the model and lets the fade lift again. The
 * update step moves the fade towards desiredAlpha and sets the camera's field of view from the
 * wingspan that UpdateObjects took from the last model.
 */
#include "game/menu/flow/SpawnModelOnMenu.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/StoredKeys.h"

void SpawnModelOnMenu::awake() {
  black = eng::Color(0, 0, 0, 1);
  if (eng::Image* image = fadeImage.get()) image->setColor(black);
}

void SpawnModelOnMenu::update() {
  if (black.a != desiredAlpha) {
    black.a = eng::math::moveTowards(black.a, desiredAlpha, kFadeSpeed * eng::Time::deltaTime());
    if (eng::Image* image = fadeImage.get()) image->setColor(black);
  }
  // Without a curve in the scene data the camera keeps its own field of view (an empty curve reads 0).
  if (wingSpanMultiplier.length() == 0) return;
  fov = wingSpanMultiplier.evaluate(lastWingSpan);
  if (eng::Camera* camera = menuCamera.get()) camera->fieldOfView = fov;
}

void SpawnModelOnMenu::SpawnModel(const std::string& key, const std::string& displayName) {
  // The name is set at the end of this call, before the model exists, so picking the same aircraft
  // again during the delay does nothing.
  if (key == modelOnSceneName) return;
  eng::log::info("[SpawnModelOnMenu|SpawnModel] " + key);
  if (eng::Text* label = aircraftNameOnPlayButton.get()) label->setText(displayName);
  eng::Settings& store = eng::settings();
  store.setString(StoredKeys::kMenuSelectedPrefab, key);
  store.save();
  desiredAlpha = 1;
  // Each pick schedules its own swap; all of them read the key at the time they run.
  invoke("StartLoading", kSwapDelay, [this] { StartLoading(); });
  // After picks of A and then B within the delay, both swaps load B, and the second replaces the
  // copy made by the first.
  modelOnSceneName = key;
}

void SpawnModelOnMenu::StartLoading() {
  if (eng::GameObject* old = modelOnScene.get()) eng::destroy(old);
  modelOnScene = nullptr;
  const std::shared_ptr<const eng::Prefab> model = eng::resources().loadPrefab(kModelPrefix + modelOnSceneName);
  eng::GameObject* spawned = model ? eng::instantiate(*model, transform().position(), transform().rotation()) : nullptr;
  if (!spawned) {
    eng::log::error("[SpawnModelOnMenu|StartLoading] no aircraft model for '" + modelOnSceneName + "'");
    // The fade lifts without a model too, else the preview would stay black.
    desiredAlpha = 0;
    return;
  }
  spawned->setName(modelOnSceneName);
  spawned->transform().setLocalScale({scale, scale, scale});
  // Set before UpdateObjects, which works on this reference.
  modelOnScene = spawned;
  SetRendereringLayer(*spawned);
  UpdateObjects();
  desiredAlpha = 0;
}

void SpawnModelOnMenu::SetRendereringLayer(eng::GameObject& object) {
  for (eng::Renderer* renderer : object.getComponentsInChildren<eng::Renderer>(true))
    renderer->renderingLayerMask = aircraftLayer;
}

void SpawnModelOnMenu::UpdateObjects() {
  eng::GameObject* model = modelOnScene.get();
  if (!model) return;
  for (eng::WheelCollider* wheel : model->getComponentsInChildren<eng::WheelCollider>(true)) wheel->setEnabled(false);
  for (eng::Collider* collider : model->getComponentsInChildren<eng::Collider>(true)) collider->setEnabled(false);
  // Looked up on the root object only. Without it lastWingSpan keeps the previous model's value,
  // and so does the camera's view.
  VXAeromodeloInterface* aircraft = model->getComponent<VXAeromodeloInterface>();
  if (!aircraft) {
    eng::log::error("[SpawnModelOnMenu|UpdateObjects] '" + model->name() + "' has no aircraft component at its root");
    return;
  }
  aircraft->initializeAircraft();
  aircraft->cleanFromScripts();
  aircraft->initEffectsOnMenu();
  lastWingSpan = aircraft->Wingspan;
}
