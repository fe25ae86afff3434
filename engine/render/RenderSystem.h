#pragma once
// The render server of the running engine. Components register here while enabled (cameras,
// renderers, lights, animation players, particle systems, LOD groups). Each frame, in the render step
// (after lateUpdate), it:
//   1. advances animation players and particle systems by the frame time;
//   2. for every enabled camera, cameras with a target texture first (so that later cameras can show
//      what they drew), each group in increasing depth, creation order breaking ties: collects the
//      renderers and instanced draws it sees: enabled, object active, layer in the culling mask,
//      chosen by its LOD group, bounds centre within the layer's cull distance, bounds in the view;
//   3. hands each camera's pass to the backend (not a camera's that draws only when its picture
//      changes and whose picture has not, nor one's that draws every few frames in the frames
//      between), then the overlay providers' output;
//   4. drops the instanced draws queued for this frame.
// Steps 2 and 3 are skipped while the backend draws nothing and nobody looks at what it is handed
// (the null backend unless it records), so a headless game builds no draw lists at all.
// The null backend (the default) records what it was given when asked to; the OpenGL backend draws it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/ComponentList.h"
#include "engine/render/InstancedDraw.h"
#include "engine/render/Overlay.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderPass.h"
#include "engine/scene/EngineSystem.h"

namespace eng {

class Animation;
class Camera;
class Light;
class LODGroup;
class Material;
class NullRenderBackend;
class ParticleSystem;
class Renderer;

class RenderSystem : public EngineSystem {
 public:
  RenderSystem();
  ~RenderSystem() override;

  // The render system of the running engine, created (with the null backend) on first use.
  static RenderSystem& current();
  // Null when the running engine has none (or no engine runs).
  static RenderSystem* find();

  // Null restores the null backend.
  void setBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend& backend() { return *backend_; }
  // The backend when it is the null one, else null.
  NullRenderBackend* nullBackend();

  ComponentList<Camera>& cameras() { return cameras_; }
  ComponentList<Renderer>& renderers() { return renderers_; }
  ComponentList<Light>& lights() { return lights_; }
  ComponentList<Animation>& animations() { return animations_; }
  ComponentList<ParticleSystem>& particleSystems() { return particleSystems_; }
  ComponentList<LODGroup>& lodGroups() { return lodGroups_; }

  // For the next render only.
  void queueInstanced(InstancedDraw draw);
  std::size_t queuedInstancedCount() const { return instanced_.size(); }

  Overlay::Token addOverlay(int order, Overlay::UiProvider ui, Overlay::ImGuiProvider imgui);
  bool removeOverlay(Overlay::Token token);

  // Alpha-blended particles with a soft round sprite, shared by particle renderers.
  std::shared_ptr<Material> defaultParticleMaterial();

  // Builds the passes of the present frame without drawing them: every camera's (render() hands the
  // backend these, less those of cameras whose unchanged picture their texture already holds).
  std::vector<RenderPass> buildPasses();

  void render() override;
  void shutdown() override;

 private:
  struct OverlayEntry {
    Overlay::Token token;
    int order;
    Overlay::UiProvider ui;
    Overlay::ImGuiProvider imgui;
  };

  void advanceAnimated();
  void markVisible(const std::vector<RenderPass>& passes);
  // False for a pass of a camera that draws only when its picture changes and whose picture has not,
  // and for one that draws every few frames in a frame between (its texture holding its picture).
  bool pictureChanged(const RenderPass& pass);
  void drawFrame();
  void drawOverlay();

  std::unique_ptr<RenderBackend> backend_;
  ComponentList<Camera> cameras_;
  ComponentList<Renderer> renderers_;
  ComponentList<Light> lights_;
  ComponentList<Animation> animations_;
  ComponentList<ParticleSystem> particleSystems_;
  ComponentList<LODGroup> lodGroups_;
  std::vector<InstancedDraw> instanced_;
  std::vector<OverlayEntry> overlays_;
  Overlay::Token nextToken_ = 1;
  std::shared_ptr<Material> particleMaterial_;
  bool shutDown_ = false;
  std::uint64_t backendGeneration_ = 0;  // rises with every setBackend
};

}  // namespace eng
