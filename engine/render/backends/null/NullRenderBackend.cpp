/*
 * Keeps a frame as names and counts instead of drawing it. beginFrame() empties the working
 * record, the draw calls add to it, and endFrame() moves it to where lastFrame() reads, so readers
 * see finished frames. drawPass() also writes one flat colour into targets that ask for read-back.
 */
#include "engine/render/backends/null/NullRenderBackend.h"

#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace eng {

void NullRenderBackend::beginFrame(int screenWidth, int screenHeight) {
  current_ = FrameRecord{};
  current_.screenWidth = screenWidth;
  current_.screenHeight = screenHeight;
}

void NullRenderBackend::drawPass(const RenderPass& pass) {
  CameraRecord rec;
  rec.camera = pass.camera->gameObject().name();
  if (pass.target) rec.target = pass.target->name();
  for (const Renderer* r : pass.renderers) rec.renderers.push_back(r->gameObject().name());
  for (const ParticleSystemRenderer* p : pass.particles) rec.particleSystems.push_back(p->gameObject().name());
  rec.instancedBatches = static_cast<int>(pass.instanced.size());
  for (const RenderPass::Instanced& i : pass.instanced) rec.instances += static_cast<int>(i.matrices.size());
  current_.cameras.push_back(std::move(rec));

  // The camera is recorded before this return, so passes to the screen and to ordinary targets are
  // counted too.
  if (!pass.target || !pass.target->readback) return;
  RenderTexture& rt = *pass.target;
  const std::size_t count = static_cast<std::size_t>(rt.width()) * static_cast<std::size_t>(rt.height());
  switch (pass.clearFlags) {
    case CameraClearFlags::SolidColor:
      rt.pixels.assign(count, pass.background.toColor32());
      break;
    case CameraClearFlags::Skybox:
      rt.pixels.assign(count, RenderSettings::current().skyHorizonColor.toColor32());
      break;
    default:
      // A pass that does not clear keeps the pixels of earlier passes; transparent black is used
      // only when the buffer does not fit the texture's size.
      if (rt.pixels.size() != count) rt.pixels.assign(count, Color32{0, 0, 0, 0});
      break;
  }
}

void NullRenderBackend::drawUi(const std::vector<UiDrawBatch>& batches) {
  current_.uiBatches += static_cast<int>(batches.size());
  for (const UiDrawBatch& b : batches) current_.uiVertices += static_cast<int>(b.vertices.size());
}

void NullRenderBackend::drawImGui(ImDrawData*) { ++current_.imguiDraws; }

void NullRenderBackend::endFrame() {
  // The reset below leaves draw calls made between frames on an empty record, which the next
  // beginFrame() discards.
  last_ = std::move(current_);
  current_ = FrameRecord{};
  ++frames_;
}

}  // namespace eng
