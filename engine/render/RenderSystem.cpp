/*
 * Runs a frame: steps animations and particle systems, turns the enabled cameras into culled
 * passes, hands these to the backend in order, then draws the overlay on top. The component lists,
 * the queue of instanced draws and the overlay entries are the shared state that the steps read.
 * Passes hold pointers into those lists and that queue, so neither may change between building the
 * passes and drawing them. The instanced queue lasts for one frame and is emptied at its end.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/backends/null/NullRenderBackend.h"
#include "engine/scene/Engine.h"

namespace eng {

namespace {

constexpr std::size_t kMaxPointLights = 4;

// Keeps renderers with a missing or empty mesh out of the passes. Kinds other than the two mesh
// renderers count as having geometry.
bool hasGeometry(const Renderer& r) {
  if (auto* m = dynamic_cast<const MeshRenderer*>(&r)) return m->mesh() && m->mesh()->vertexCount() > 0;
  if (auto* s = dynamic_cast<const SkinnedMeshRenderer*>(&r))
    return s->sharedMesh() && s->sharedMesh()->vertexCount() > 0;
  return true;
}

// Layer cull distances measure from the camera to the centre of what is drawn.
bool withinCullDistance(const Camera& cam, int layer, const Vector3& camPos, const Vector3& center) {
  // A limit of zero or less means no limit for the layer. The clamp keeps the index within 0 to
  // 31.
  const float limit = cam.layerCullDistances[static_cast<std::size_t>(std::clamp(layer, 0, 31))];
  return limit <= 0.0f || Vector3::distance(camPos, center) <= limit;
}

// Runs a provider; an exception is logged and the provider's output dropped.
template <class F>
void guardedProvider(const char* what, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    log::error(std::string("Exception in overlay ") + what + " provider: " + e.what());
  } catch (...) {
    log::error(std::string("Exception in overlay ") + what + " provider");
  }
}

}  // namespace

// Starting with the null backend means backend_ is never null, so the frame code calls it without
// checking.
RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {}

RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::current() {
  Engine& e = Engine::current();
  if (auto* s = e.system<RenderSystem>()) return *s;
  return e.addSystem(std::make_unique<RenderSystem>());
}

RenderSystem* RenderSystem::find() {
  Engine* e = Engine::tryCurrent();
  return e ? e->system<RenderSystem>() : nullptr;
}

void RenderSystem::setBackend(std::unique_ptr<RenderBackend> backend) {
  // The old backend gives up its device resources before it is replaced. Passing null selects the
  // null backend, and clearing shutDown_ lets render() work again after a shutdown.
  if (backend_) backend_->shutdown();
  backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
  shutDown_ = false;
}

NullRenderBackend* RenderSystem::nullBackend() { return dynamic_cast<NullRenderBackend*>(backend_.get()); }

// A draw must be queued again for each frame. It needs a mesh and a layer from 0 to 31, because
// buildPasses() uses both directly.
void RenderSystem::queueInstanced(InstancedDraw draw) { instanced_.push_back(std::move(draw)); }

Overlay::Token RenderSystem::addOverlay(int order, Overlay::UiProvider ui, Overlay::ImGuiProvider imgui) {
  const Overlay::Token token = nextToken_++;
  OverlayEntry entry{token, order, std::move(ui), std::move(imgui)};
  // Inserts after entries of equal order, so those keep the order they were added in. With orders
  // 0, 10, 10 present, a new 5 goes to index 1 and a new 10 to the end.
  auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                             [](int o, const OverlayEntry& e) { return o < e.order; });
  overlays_.insert(at, std::move(entry));
  return token;
}

bool RenderSystem::removeOverlay(Overlay::Token token) {
  auto it = std::find_if(overlays_.begin(), overlays_.end(), [&](const OverlayEntry& e) { return e.token == token; });
  if (it == overlays_.end()) return false;
  overlays_.erase(it);
  return true;
}

// Built on the first call and then shared, so a change to this material shows in every renderer
// that uses it.
std::shared_ptr<Material> RenderSystem::defaultParticleMaterial() {
  if (particleMaterial_) return particleMaterial_;
  constexpr int kSize = 64;
  auto sprite = std::make_shared<Texture2D>(kSize, kSize);
  sprite->setName("Default-Particle");
  sprite->wrapMode = TextureWrapMode::Clamp;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
      // Alpha falls with the square of the distance left to the rim: full strength would be 255,
      // halfway out gives 0.25 × 255, about 64, and the corners clamp to 0. The half-texel offset
      // above measures from texel centres, which keeps the sprite symmetric.
      const float fall = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      sprite->setPixel32(x, y, Color32{255, 255, 255, static_cast<std::uint8_t>(std::lround(fall * fall * 255.0f))});
    }
  }
  sprite->apply();
  particleMaterial_ = std::make_shared<Material>("Particles/Alpha");
  particleMaterial_->setName("Default-Particle");
  particleMaterial_->setMainTexture(sprite);
  return particleMaterial_;
}

void RenderSystem::advanceAnimated() {
  const float dt = Time::deltaTime();
  const float unscaled = Time::unscaledDeltaTime();
  // Copies: advancing may enable or disable components, which edits the lists.
  const std::vector<Animation*> animations = animations_.items();
  // contains() must come first: an earlier step may have removed the component, and then the
  // copied pointer may no longer be followed.
  for (Animation* a : animations)
    if (animations_.contains(a) && a->isActiveAndEnabled()) a->advance(dt);
  const std::vector<ParticleSystem*> systems = particleSystems_.items();
  for (ParticleSystem* p : systems)
    if (particleSystems_.contains(p) && p->isActiveAndEnabled()) p->advance(p->main.useUnscaledTime ? unscaled : dt);
}

std::vector<RenderPass> RenderSystem::buildPasses() {
  std::vector<Camera*> cams;
  for (Camera* c : cameras_.items())
    if (c->isActiveAndEnabled()) cams.push_back(c);
  // Cameras that draw into a texture come first, whatever their depth, so that screen cameras can
  // show this frame's texture. A texture camera of depth 5 thus precedes a screen camera of depth
  // -1. Within each group lower depth draws first, and equal depths keep their list order.
  std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) {
    const bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
    if (ta != tb) return ta;
    return a->depth < b->depth;
  });

  const Light* sun = RenderSettings::current().sun.get();
  // A chosen sun that is disabled or not directional is ignored, and the loop below then takes the
  // first enabled directional light. Further directional lights are not used, and lights of other
  // types count as point lights.
  if (sun && (!sun->isActiveAndEnabled() || sun->type != LightType::Directional)) sun = nullptr;
  std::vector<const Light*> points;
  for (const Light* l : lights_.items()) {
    if (!l->isActiveAndEnabled()) continue;
    if (l->type == LightType::Directional) {
      if (!sun) sun = l;
    } else {
      points.push_back(l);
    }
  }

  const std::vector<Renderer*>& renderers = renderers_.items();
  // Reset once for all cameras; the loop below sets it again as soon as one camera draws the
  // renderer.
  for (Renderer* r : renderers) r->visible_ = false;

  std::vector<RenderPass> passes;
  passes.reserve(cams.size());
  for (Camera* cam : cams) {
    RenderPass pass;
    pass.camera = cam;
    pass.target = cam->targetTexture.get();
    pass.viewport = cam->pixelRect();
    pass.view = cam->worldToCameraMatrix();
    pass.projection = cam->projectionMatrix();
    pass.position = cam->transform().position();
    pass.farClipPlane = cam->farClipPlane;
    pass.clearFlags = cam->clearFlags;
    pass.background = cam->backgroundColor;
    pass.samples = pass.target && cam->allowMSAA ? pass.target->antiAliasing() : 1;
    pass.sun = sun;
    // Projection times view maps world to clip space, so the frustum can be tested against world
    // bounds directly.
    const Frustum frustum = Frustum::fromMatrix(pass.projection * pass.view);

    // Levels are chosen per camera, so this set is rebuilt for each one. An index that matches no
    // level hides the whole group.
    std::unordered_set<const Renderer*> hiddenByLod;
    for (LODGroup* g : lodGroups_.items()) {
      if (!g->isActiveAndEnabled()) continue;
      const int chosen = g->selectLOD(*cam);
      for (int i = 0; i < g->lodCount(); ++i) {
        if (i == chosen) continue;
        for (const Ref<Renderer>& r : g->getLODs()[static_cast<std::size_t>(i)].renderers)
          if (r) hiddenByLod.insert(r.get());
      }
    }

    for (Renderer* r : renderers) {
      if (!r->isActiveAndEnabled()) continue;
      const int layer = r->gameObject().layer();
      if ((cam->cullingMask & (1u << layer)) == 0) continue;
      if (hiddenByLod.contains(r)) continue;
      auto* particles = dynamic_cast<ParticleSystemRenderer*>(r);
      if (particles) {
        const ParticleSystem* ps = particles->particleSystem();
        if (!ps || ps->particleCount() == 0) continue;
      } else if (!hasGeometry(*r)) {
        continue;
      }
      const Bounds b = r->bounds();
      if (!withinCullDistance(*cam, layer, pass.position, b.center)) continue;
      if (!frustum.intersects(b)) continue;
      r->visible_ = true;
      if (particles)
        pass.particles.push_back(particles);
      else
        pass.renderers.push_back(r);
    }

    for (const InstancedDraw& draw : instanced_) {
      if ((cam->cullingMask & (1u << draw.layer)) == 0) continue;
      const Bounds local = draw.mesh->bounds();
      const float radius = local.extents.magnitude();
      RenderPass::Instanced visible;
      // Points into instanced_ rather than copying the draw, so the queue must stay unchanged
      // until the passes are drawn.
      visible.draw = &draw;
      for (const Matrix4x4& m : draw.matrices) {
        const Vector3 center = m.multiplyPoint3x4(local.center);
        // The column lengths are the instance's axis scales, and the largest one keeps the sphere
        // around the whole mesh. A unit cube has radius 0.866; scaled by (1, 3, 1) it is tested
        // with about 2.6.
        const float scale = std::max({m.getColumn(0).toVector3().magnitude(), m.getColumn(1).toVector3().magnitude(),
                                      m.getColumn(2).toVector3().magnitude()});
        if (!withinCullDistance(*cam, draw.layer, pass.position, center)) continue;
        if (!frustum.intersectsSphere(center, radius * scale)) continue;
        visible.matrices.push_back(m);
      }
      if (!visible.matrices.empty()) pass.instanced.push_back(std::move(visible));
    }

    // Sorts a copy, since each camera has its own nearest lights; equal distances keep list order.
    std::vector<const Light*> near = points;
    std::stable_sort(near.begin(), near.end(), [&](const Light* a, const Light* b) {
      return Vector3::distance(a->transform().position(), pass.position) <
             Vector3::distance(b->transform().position(), pass.position);
    });
    if (near.size() > kMaxPointLights) near.resize(kMaxPointLights);
    pass.pointLights = std::move(near);
    passes.push_back(std::move(pass));
  }
  return passes;
}

void RenderSystem::drawOverlay() {
  std::vector<UiDrawBatch> batches;
  // A copy: a provider may add or remove providers.
  const std::vector<OverlayEntry> entries = overlays_;
  for (const OverlayEntry& e : entries) {
    // An entry with both providers only runs its UI one.
    if (e.ui) {
      batches.clear();
      guardedProvider("UI", [&] { e.ui(batches); });
      if (!batches.empty()) backend_->drawUi(batches);
    } else if (e.imgui) {
      // Stays null when the provider throws, so nothing is drawn for it.
      ImDrawData* data = nullptr;
      guardedProvider("ImGui", [&] { data = e.imgui(); });
      if (data) backend_->drawImGui(data);
    }
  }
}

void RenderSystem::render() {
  if (shutDown_) return;
  // Stepping comes before the passes are built, so culling sees this frame's particles and poses.
  advanceAnimated();
  const std::vector<RenderPass> passes = buildPasses();
  backend_->beginFrame(Screen::width(), Screen::height());
  for (const RenderPass& pass : passes) {
    backend_->drawPass(pass);
    if (pass.target) pass.target->markRendered();
  }
  drawOverlay();
  backend_->endFrame();
  // Cleared only now because the passes point into the queue.
  instanced_.clear();
}

void RenderSystem::shutdown() {
  // A second call does nothing, so the backend is not shut down twice from here.
  if (shutDown_) return;
  shutDown_ = true;
  backend_->shutdown();
  instanced_.clear();
}

}  // namespace eng
