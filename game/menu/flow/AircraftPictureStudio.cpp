#include "game/menu/flow/AircraftPictureStudio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/LODGroup.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/shell/VXAirplanePropellerInterface.h"
#include "game/shell/VXJetBurstInterface.h"

namespace {

using eng::Vector3;

// Far below the menu's world; only the picture camera looks here, and only at the picture layer.
constexpr Vector3 kStagePosition{0, -2000, 0};
constexpr int kSamples = 4;  // anti-aliasing of the picture

// What a photograph needs of a model: its transforms, meshes, visible renderers and their LOD choice.
bool keptForPicture(const eng::Component& c) {
  if (dynamic_cast<const eng::Transform*>(&c) || dynamic_cast<const eng::MeshFilter*>(&c) ||
      dynamic_cast<const eng::LODGroup*>(&c))
    return true;
  return dynamic_cast<const eng::Renderer*>(&c) && !dynamic_cast<const eng::ParticleSystemRenderer*>(&c);
}

void collect(eng::GameObject& object, std::vector<eng::GameObject*>& out) {
  out.push_back(&object);
  eng::Transform& t = object.transform();
  for (std::size_t i = 0; i < t.childCount(); ++i) collect(t.child(i).gameObject(), out);
}

}  // namespace

AircraftPictureStudio::AircraftPictureStudio(eng::GameObject& parent, const Settings& settings) : settings_(settings) {
  eng::GameObject& stage = parent.addChild("PictureStage");
  stage.transform().setLocalPosition(kStagePosition);
  stage.setActive(false);
  stage_ = stage;

  eng::GameObject& cameraObject = parent.addChild("PictureCamera");
  target_ = std::make_shared<eng::RenderTexture>(kWidth, kHeight, 24, kSamples);
  target_->setName("AircraftPicture");
  target_->readback = true;
  eng::Camera& camera = cameraObject.addComponent<eng::Camera>();
  camera.clearFlags = eng::CameraClearFlags::SolidColor;
  camera.backgroundColor = settings_.background;
  camera.cullingMask = 1u << kPictureLayer;
  camera.fieldOfView = settings_.fieldOfView;
  camera.nearClipPlane = 0.05f;
  camera.farClipPlane = 500.0f;
  camera.targetTexture = target_;
  camera.setEnabled(false);
  camera_ = camera;
}

bool AircraftPictureStudio::canPhotograph() {
  eng::RenderSystem* render = eng::RenderSystem::find();
  return render && !render->nullBackend();
}

bool AircraftPictureStudio::begin(const std::string& key) {
  eng::GameObject* stage = stage_.get();
  eng::Camera* camera = camera_.get();
  if (busy() || !stage || !camera) return false;
  const auto prefab = eng::resources().loadPrefab("Aircrafts/" + key);
  stage->setActive(false);
  // Under the inactive stage the copy is built but not yet live: nothing of it wakes, plays or
  // simulates before it has been stripped.
  eng::GameObject* model = prefab ? eng::instantiate(*prefab, &stage->transform()) : nullptr;
  if (!model) return false;
  model->setName(key);
  model->transform().setLocalPosition(Vector3::zero());
  prepare(*model);
  stage->setActive(true);
  frame(*model);
  model_ = model;
  key_ = key;
  drawnVersion_ = target_->version();
  waited_ = 0;
  camera->setEnabled(true);
  return true;
}

void AircraftPictureStudio::prepare(eng::GameObject& model) {
  // Sat on its wheels and painted, as the menu preview shows it.
  if (auto* aircraft = model.getComponent<VXAeromodeloInterface>()) aircraft->initializeAircraft();
  if (auto* propeller = model.getComponentInChildren<VXAirplanePropellerInterface>(true))
    for (auto& blurred : propeller->blurredPropeller)
      if (blurred) blurred->setActive(false);
  for (VXJetBurstInterface* jet : model.getComponentsInChildren<VXJetBurstInterface>(true))
    jet->gameObject().setActive(false);
  std::vector<eng::GameObject*> objects;
  collect(model, objects);
  for (eng::GameObject* object : objects) {
    object->setLayer(kPictureLayer);
    std::vector<eng::Component*> strip;
    for (const auto& c : object->components())
      if (!keptForPicture(*c)) strip.push_back(c.get());
    for (eng::Component* c : strip) eng::destroyImmediate(c);
  }
}

// The points the picture must hold: every vertex of the model's meshes in world space (the corners of
// its bounds for a renderer without a mesh filter), so the fit follows the shape, not its box.
std::vector<Vector3> outline(eng::GameObject& model) {
  std::vector<Vector3> points;
  for (eng::Renderer* r : model.getComponentsInChildren<eng::Renderer>()) {
    if (!r->enabled()) continue;
    const auto* filter = r->gameObject().getComponent<eng::MeshFilter>();
    if (filter && filter->sharedMesh()) {
      const eng::Transform& t = r->transform();
      for (const Vector3& v : filter->sharedMesh()->vertices()) points.push_back(t.transformPoint(v));
      continue;
    }
    const eng::Bounds b = r->bounds();
    for (int i = 0; i < 8; ++i)
      points.push_back({(i & 1) ? b.max().x : b.min().x, (i & 2) ? b.max().y : b.min().y, (i & 4) ? b.max().z : b.min().z});
  }
  if (points.empty()) points.push_back(model.transform().position());
  return points;
}

void AircraftPictureStudio::frame(eng::GameObject& model) {
  const std::vector<Vector3> points = outline(model);
  Vector3 centre;
  for (const Vector3& p : points) centre += p;
  centre = centre / static_cast<float>(points.size());

  const float yaw = settings_.yaw * eng::math::kDeg2Rad;
  const float pitch = settings_.pitch * eng::math::kDeg2Rad;
  const Vector3 toCamera{std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
  const eng::Quaternion rotation = eng::Quaternion::lookRotation(-toCamera);
  const eng::Quaternion inverse = rotation.inverse();
  const float tanV = std::tan(settings_.fieldOfView * 0.5f * eng::math::kDeg2Rad) * settings_.margin;
  const float tanH = tanV * static_cast<float>(kWidth) / static_cast<float>(kHeight);

  // The distance at which every point fits the view, then the aim moved to the middle of what the
  // picture shows; twice, so the second fit sees the moved aim.
  Vector3 aim = centre;
  float distance = 1.0f;
  float reach = 0.0f;  // the farthest point from the aim
  for (int pass = 0; pass < 2; ++pass) {
    distance = 0.0f;
    for (const Vector3& p : points) {
      const Vector3 q = inverse * (p - aim);
      distance = std::max({distance, std::abs(q.x) / tanH - q.z, std::abs(q.y) / tanV - q.z});
      reach = std::max(reach, q.magnitude());
    }
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const Vector3& p : points) {
      const Vector3 q = inverse * (p - aim);
      const float depth = std::max(distance + q.z, 1e-3f);
      left = std::min(left, q.x / depth);
      right = std::max(right, q.x / depth);
      bottom = std::min(bottom, q.y / depth);
      top = std::max(top, q.y / depth);
    }
    aim += rotation * Vector3{(left + right) * 0.5f * distance, (bottom + top) * 0.5f * distance, 0.0f};
  }
  if (eng::Camera* camera = camera_.get()) {
    camera->transform().setPositionAndRotation(aim + toCamera * distance, rotation);
    camera->nearClipPlane = std::max(0.01f, (distance - reach) * 0.5f);
    camera->farClipPlane = distance + reach * 2.0f + 1.0f;
  }
}

std::shared_ptr<eng::Texture2D> AircraftPictureStudio::poll(std::string& key) {
  key = key_;
  if (!busy()) return nullptr;
  const std::size_t count = static_cast<std::size_t>(kWidth) * static_cast<std::size_t>(kHeight);
  if (target_->version() == drawnVersion_ || target_->pixels.size() != count) {
    if (++waited_ <= kMaxWaitFrames) {
      key.clear();
      return nullptr;
    }
    eng::log::warning("[AircraftPictureStudio|poll] the picture of '" + key_ + "' was never drawn; given up");
    finish();
    return nullptr;
  }
  auto picture = std::make_shared<eng::Texture2D>(kWidth, kHeight);
  picture->setName("AircraftPicture " + key_);
  picture->setPixels32(target_->pixels);
  picture->apply();
  finish();
  return picture;
}

void AircraftPictureStudio::finish() {
  // Out of every later pass at once; the object itself goes at the end of the frame.
  if (eng::GameObject* model = model_.get()) {
    model->setActive(false);
    eng::destroy(model);
  }
  model_ = nullptr;
  if (eng::Camera* camera = camera_.get()) camera->setEnabled(false);
  key_.clear();
}
