/*
 * Runs the frame: advances animations and particles, turns the registered cameras, lights and
 * renderers into one culled pass per active camera, and hands the passes and then the overlay to
 * the current backend. Renderer candidates and lights are gathered once and shared by the cameras,
 * while level of detail, frustum tests and nearest lights are worked out per camera. Cameras that
 * draw into textures may skip their pass when the image they made earlier still holds. Passes keep
 * pointers into the queue of instanced draws, so that queue is emptied only after drawing.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/Guarded.h"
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
#include "engine/render/PassPicture.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/backends/null/NullRenderBackend.h"
#include "engine/scene/Engine.h"

namespace eng {

namespace {

constexpr std::size_t kMaxPointLights = 4;

// What culling asks of a renderer, taken once per frame and shared by every camera.
struct Candidate {
  Renderer* renderer = nullptr;
  ParticleSystemRenderer* particles = nullptr;  // null for meshes
  std::uint32_t layerBit = 0;
  int layer = 0;
  Bounds bounds;
};

struct FrameLights {
  const Light* sun = nullptr;  // the directional light of the frame, if any
  std::vector<const Light*> points;
};

// Cameras drawing into textures first, so that later cameras can show what they drew; within each
// group by increasing depth, creation order breaking ties.
std::vector<Camera*> camerasInDrawingOrder(const std::vector<Camera*>& cameras) {
  std::vector<Camera*> cams;
  for (Camera* c : cameras)
    if (c->isActiveAndEnabled()) cams.push_back(c);
  // A stable sort, since equal cameras must keep their creation order. A texture camera of depth 5
  // still comes before a screen camera of depth 0, because the target is compared first.
  std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) {
    const bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
    if (ta != tb) return ta;
    return a->depth < b->depth;
  });
  return cams;
}

// The scene's sun when it is an enabled directional light, else the first enabled directional one;
// every enabled point and spot light.
FrameLights frameLights(const std::vector<Light*>& lights) {
  FrameLights out;
  out.sun = RenderSettings::current().sun.get();
  // An unusable configured sun is dropped here so that the loop below can choose a replacement.
  if (out.sun && (!out.sun->isActiveAndEnabled() || out.sun->type != LightType::Directional)) out.sun = nullptr;
  for (const Light* l : lights) {
    if (!l->isActiveAndEnabled()) continue;
    if (l->type == LightType::Directional) {
      // Once a sun is set, further directional lights are left out of the frame: they are not
      // added to the point list either.
      if (!out.sun) out.sun = l;
    } else {
      out.points.push_back(l);
    }
  }
  return out;
}

// Enabled renderers on active objects with something to draw, with their world bounds.
std::vector<Candidate> drawableRenderers(const std::vector<Renderer*>& renderers) {
  std::vector<Candidate> out;
  out.reserve(renderers.size());
  for (Renderer* r : renderers) {
    if (!r->isActiveAndEnabled() || !r->hasSomethingToDraw()) continue;
    Candidate c;
    c.renderer = r;
    c.particles = dynamic_cast<ParticleSystemRenderer*>(r);
    // The clamp keeps the shift below within a 32-bit mask: layer 40 is treated as 31, and -1 as
    // 0.
    c.layer = std::clamp(r->gameObject().layer(), 0, 31);
    c.layerBit = 1u << c.layer;
    c.bounds = r->bounds();
    out.push_back(c);
  }
  return out;
}

// Layer cull distances measure from the camera to the centre of what is drawn.
bool withinCullDistance(const Camera& cam, int layer, const Vector3& camPos, const Vector3& center) {
  // A limit of zero or less means the layer has no distance limit.
  const float limit = cam.layerCullDistances[static_cast<std::size_t>(std::clamp(layer, 0, 31))];
  return limit <= 0.0f || Vector3::distance(camPos, center) <= limit;
}

// How many pixels of the camera's picture the bounds span at most, for small-object culling: all
// of them for bounds around or close to the camera.
float pixelSpan(const Camera& cam, const Vector3& camPos, const Bounds& bounds, float pixelHeight) {
  // The bounds are treated as the sphere around the box, so its orientation does not matter. A box
  // with extents of 3, 4 and 0 has a diameter of 10.
  const float diameter = 2.0f * bounds.extents.magnitude();
  // A perspective size grows without bound close to the camera, so anything within one diameter
  // counts as filling the picture and is never culled as small.
  if (!cam.orthographic && Vector3::distance(camPos, bounds.center) <= diameter) return pixelHeight;
  return cam.relativeHeight(bounds.center, diameter) * pixelHeight;
}

// The renderers of every level a group does not show to this camera.
std::unordered_set<const Renderer*> hiddenByLod(const std::vector<LODGroup*>& groups, const Camera& cam) {
  std::unordered_set<const Renderer*> hidden;
  for (const LODGroup* g : groups) {
    if (!g->isActiveAndEnabled()) continue;
    // If the chosen index matches no level, the loop hides the renderers of all of them.
    const int chosen = g->selectLOD(cam);
    for (int i = 0; i < g->lodCount(); ++i) {
      if (i == chosen) continue;
      for (const Ref<Renderer>& r : g->getLODs()[static_cast<std::size_t>(i)].renderers)
        if (r) hidden.insert(r.get());
    }
  }
  return hidden;
}

void addVisibleRenderers(const std::vector<Candidate>& candidates, const Camera& cam, const Frustum& frustum,
                         const std::unordered_set<const Renderer*>& hidden, RenderPass& pass) {
  const auto pixelHeight = static_cast<float>(cam.pixelHeight());
  // A candidate must pass each test in turn, with the cheap mask and lookup tests ahead of the
  // geometric ones. The order of candidates is kept, which gives the pass its creation order.
  for (const Candidate& c : candidates) {
    if ((cam.cullingMask & c.layerBit) == 0) continue;
    if (!hidden.empty() && hidden.contains(c.renderer)) continue;
    if (!withinCullDistance(cam, c.layer, pass.position, c.bounds.center)) continue;
    // Particle systems are exempt from the small-object test, and a minimum of zero turns it off.
    if (cam.minimumPixelSize > 0 && !c.particles &&
        pixelSpan(cam, pass.position, c.bounds, pixelHeight) < cam.minimumPixelSize)
      continue;
    if (!frustum.intersects(c.bounds)) continue;
    if (c.particles)
      pass.particles.push_back(c.particles);
    else
      pass.renderers.push_back(c.renderer);
  }
}

// Culled one instance at a time, by a sphere around the mesh's bounds.
void addVisibleInstances(const std::vector<InstancedDraw>& draws, const Camera& cam, const Frustum& frustum,
                         RenderPass& pass) {
  for (const InstancedDraw& draw : draws) {
    if ((cam.cullingMask & (1u << draw.layer)) == 0) continue;
    const Bounds local = draw.mesh->bounds();
    const float radius = local.extents.magnitude();
    RenderPass::Instanced visible;
    // Points into the queue itself, so the queue must not grow or be cleared while the passes are
    // in use.
    visible.draw = &draw;
    for (const Matrix4x4& m : draw.matrices) {
      const Vector3 center = m.multiplyPoint3x4(local.center);
      // The column lengths are the scale along each axis. The largest keeps the sphere around a
      // stretched mesh: a radius of 0.5 with scales 1, 3 and 2 becomes 1.5.
      const float scale = std::max({m.getColumn(0).toVector3().magnitude(), m.getColumn(1).toVector3().magnitude(),
                                    m.getColumn(2).toVector3().magnitude()});
      if (!withinCullDistance(cam, draw.layer, pass.position, center)) continue;
      if (!frustum.intersectsSphere(center, radius * scale)) continue;
      visible.matrices.push_back(m);
    }
    // A draw with no instance in view adds no entry, so backends get at least one matrix per
    // entry.
    if (!visible.matrices.empty()) pass.instanced.push_back(std::move(visible));
  }
}

// Takes the list by value because each camera sorts its own copy. Spot lights are in it too and
// compete for the same places.
std::vector<const Light*> nearestPointLights(std::vector<const Light*> lights, const Vector3& from) {
  std::stable_sort(lights.begin(), lights.end(), [&](const Light* a, const Light* b) {
    return Vector3::distance(a->transform().position(), from) < Vector3::distance(b->transform().position(), from);
  });
  if (lights.size() > kMaxPointLights) lights.resize(kMaxPointLights);
  return lights;
}

}  // namespace

RenderPass passOf(Camera& cam) {
  RenderPass pass;
  pass.camera = &cam;
  pass.target = cam.targetTexture.get();
  pass.viewport = cam.pixelRect();
  pass.view = cam.worldToCameraMatrix();
  pass.projection = cam.projectionMatrix();
  pass.position = cam.transform().position();
  pass.farClipPlane = cam.farClipPlane;
  pass.clearFlags = cam.clearFlags;
  pass.background = cam.backgroundColor;
  // Multisampling here applies to texture targets only; passes to the screen report 1 whatever the
  // camera allows.
  pass.samples = pass.target && cam.allowMSAA ? pass.target->antiAliasing() : 1;
  return pass;
}


// Starts with the null backend, so that backend_ can be used without a check before setBackend is
// called.
RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {}

RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::current() {
  Engine& e = Engine::current();
  if (auto* s = e.system<RenderSystem>()) return *s;
  return e.addSystem(std::make_unique<RenderSystem>());
}

// Unlike current(), this creates nothing: it gives null when there is no engine or the engine has
// no render system yet.
RenderSystem* RenderSystem::find() {
  Engine* e = Engine::tryCurrent();
  return e ? e->system<RenderSystem>() : nullptr;
}

void RenderSystem::setBackend(std::unique_ptr<RenderBackend> backend) {
  // The old backend releases its device resources before the new one takes its place.
  if (backend_) backend_->shutdown();
  backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
  // Invalidates what cameras remember of earlier draws, as pictureChanged compares this number;
  // each texture camera then draws again.
  ++backendGeneration_;
  // Lets render() work again after an earlier shutdown().
  shutDown_ = false;
}

NullRenderBackend* RenderSystem::nullBackend() { return dynamic_cast<NullRenderBackend*>(backend_.get()); }

void RenderSystem::queueInstanced(InstancedDraw draw) { instanced_.push_back(std::move(draw)); }

Overlay::Token RenderSystem::addOverlay(int order, Overlay::UiProvider ui, Overlay::ImGuiProvider imgui) {
  const Overlay::Token token = nextToken_++;
  OverlayEntry entry{token, order, std::move(ui), std::move(imgui)};
  // Finds the first entry with a greater order, so equal orders stay in the sequence they were
  // added: a new 5 among 0, 5, 9 goes between 5 and 9.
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

std::shared_ptr<Material> RenderSystem::defaultParticleMaterial() {
  // Built on first request and then shared, so a change to this material shows on all renderers
  // that use it.
  if (particleMaterial_) return particleMaterial_;
  constexpr int kSize = 64;
  auto sprite = std::make_shared<Texture2D>(kSize, kSize);
  sprite->setName("Default-Particle");
  sprite->wrapMode = TextureWrapMode::Clamp;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Maps pixel centres to -1..1 around the middle of the sprite: x = 0 gives -0.984375 and x =
      // 63 gives 0.984375.
      const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
      // Falls from 1 at the centre to 0 at the edge of the circle; the clamp keeps the corners,
      // which lie beyond it, at zero. Alpha uses the square for a softer rim: halfway out, 0.5
      // squared times 255 rounds to 64.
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
  // The membership test must come before the pointer is used, as an earlier advance may have taken
  // this component off the list.
  for (Animation* a : animations)
    if (animations_.contains(a) && a->isActiveAndEnabled()) a->advance(dt);
  const std::vector<ParticleSystem*> systems = particleSystems_.items();
  for (ParticleSystem* p : systems)
    if (particleSystems_.contains(p) && p->isActiveAndEnabled()) p->advance(p->main.useUnscaledTime ? unscaled : dt);
}

std::vector<RenderPass> RenderSystem::buildPasses() {
  const std::vector<Camera*> cams = camerasInDrawingOrder(cameras_.items());
  const FrameLights lights = frameLights(lights_.items());
  // Taken after advanceAnimated() has run in render(), so the bounds match this frame's poses and
  // particles.
  const std::vector<Candidate> candidates = drawableRenderers(renderers_.items());
  const std::vector<LODGroup*>& lodGroups = lodGroups_.items();

  std::vector<RenderPass> passes;
  passes.reserve(cams.size());
  for (Camera* cam : cams) {
    RenderPass pass = passOf(*cam);
    pass.sun = lights.sun;
    // Projection times view goes from world to clip space, so the planes come out in world space
    // and can test world bounds directly.
    const Frustum frustum = Frustum::fromMatrix(pass.projection * pass.view);
    addVisibleRenderers(candidates, *cam, frustum, hiddenByLod(lodGroups, *cam), pass);
    addVisibleInstances(instanced_, *cam, frustum, pass);
    pass.pointLights = nearestPointLights(lights.points, pass.position);
    passes.push_back(std::move(pass));
  }
  // Marking waits until all passes exist, since a renderer counts as visible when any camera sees
  // it.
  markVisible(passes);
  return passes;
}

// Clears all flags first, then sets those found in a pass. A pass that drawFrame() later skips
// still counts, because its texture goes on showing these renderers.
void RenderSystem::markVisible(const std::vector<RenderPass>& passes) {
  for (Renderer* r : renderers_.items()) r->visible_ = false;
  for (const RenderPass& pass : passes) {
    for (Renderer* r : pass.renderers) r->visible_ = true;
    for (ParticleSystemRenderer* p : pass.particles) p->visible_ = true;
  }
}

void RenderSystem::drawOverlay() {
  std::vector<UiDrawBatch> batches;
  // A copy: a provider may add or remove providers.
  const std::vector<OverlayEntry> entries = overlays_;
  for (const OverlayEntry& e : entries) {
    // An entry with a UI provider uses only that one; its ImGui provider is called only when there
    // is no UI provider.
    if (e.ui) {
      // The list is shared by the providers to reuse its memory, so it must be emptied before each
      // call or earlier batches would be drawn twice.
      batches.clear();
      // A provider that throws has its output dropped.
      if (guarded("overlay UI provider", [&] { e.ui(batches); }) && !batches.empty()) backend_->drawUi(batches);
    } else if (e.imgui) {
      ImDrawData* data = nullptr;
      if (guarded("overlay ImGui provider", [&] { data = e.imgui(); }) && data) backend_->drawImGui(data);
    }
  }
}

void RenderSystem::render() {
  if (shutDown_) return;
  advanceAnimated();
  // Animation has already advanced by now, so it keeps running under a backend that wants no
  // frames; only building and drawing passes is skipped.
  if (backend_->wantsFrames()) drawFrame();
  // Instanced draws last one frame and must be queued again for the next. They are dropped even
  // when nothing was drawn, or the queue would keep growing.
  instanced_.clear();
}

void RenderSystem::drawFrame() {
  const std::vector<RenderPass> passes = buildPasses();
  backend_->beginFrame(Screen::width(), Screen::height());
  for (const RenderPass& pass : passes) {
    // A skipped pass leaves the target's last image and version untouched.
    if (!pictureChanged(pass)) continue;
    backend_->drawPass(pass);
    if (pass.target) {
      pass.target->markRendered();
      // Read after markRendered(), so a different version later on means something else has
      // changed the texture since this camera drew.
      pass.camera->drawnVersion_ = pass.target->version();
      pass.camera->drawnGeneration_ = backendGeneration_;
    }
  }
  drawOverlay();
  backend_->endFrame();
}

bool RenderSystem::pictureChanged(const RenderPass& pass) {
  Camera& cam = *pass.camera;
  // With drawEveryFrames at 3, frames 3 and 6 go on to the checks below while 4 and 5 are skipped.
  // The skip holds only if the target still has the version this camera left and the backend is
  // the same; otherwise the camera draws at once.
  if (pass.target && cam.drawEveryFrames > 1 && Time::frameCount() % cam.drawEveryFrames != 0 &&
      cam.drawnVersion_ == pass.target->version() && cam.drawnGeneration_ == backendGeneration_)
    return false;
  // Passes to the screen are drawn every frame, as only a texture keeps its image for later.
  if (!cam.drawOnlyWhenChanged || !pass.target) return true;
  std::string picture = passPicture(pass, Time::frameCount());
  // A new backend holds none of the pictures drawn before it.
  picture.append(reinterpret_cast<const char*>(&backendGeneration_), sizeof backendGeneration_);
  const std::weak_ptr<void> target = pass.target->lifeToken();
  // Neither ordering before the other means both tokens share one owner. This also works once the
  // old texture is gone, and a new texture at the same address does not pass for it.
  const bool sameTarget = !cam.drawnTarget_.owner_before(target) && !target.owner_before(cam.drawnTarget_);
  if (sameTarget && picture == cam.drawnPicture_) return false;
  // Stored before the draw, so returning true commits the caller to drawing this pass; otherwise
  // the next equal picture would be skipped with no image behind it.
  cam.drawnPicture_ = std::move(picture);
  cam.drawnTarget_ = target;
  return true;
}

void RenderSystem::shutdown() {
  // Makes a repeated call do nothing, and the flag set next stops render() until a new backend is
  // set.
  if (shutDown_) return;
  shutDown_ = true;
  backend_->shutdown();
  instanced_.clear();
}

}  // namespace eng
