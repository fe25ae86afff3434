#pragma once
// A drawing backend of the render system. Per frame: beginFrame, one drawPass per camera in order,
// the overlay (drawUi / drawImGui in provider order), endFrame.

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/RenderPass.h"
#include "engine/render/UiDrawBatch.h"

struct ImDrawData;

namespace eng {

class Mesh;
class Texture;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  virtual const char* name() const = 0;
  // False when nothing is drawn and nobody looks at what the backend is handed: the render system
  // then builds no passes and asks no overlay provider for its batches.
  virtual bool wantsFrames() const { return true; }
  // The screen's size in pixels.
  virtual void beginFrame(int screenWidth, int screenHeight) = 0;
  virtual void drawPass(const RenderPass& pass) = 0;
  virtual void drawUi(const std::vector<UiDrawBatch>& batches) = 0;
  virtual void drawImGui(ImDrawData* data) = 0;
  virtual void endFrame() = 0;

  // The screen as drawn in the last frame, rows bottom to top; false when there is no screen.
  virtual bool readScreen(std::vector<Color32>& pixels, int& width, int& height) {
    (void)pixels;
    (void)width;
    (void)height;
    return false;
  }
  // Makes the device's copy of a texture or a mesh now instead of at its first draw (a loading screen
  // has this done for the scene it brings in); nothing where there is no device.
  virtual void prepare(const Texture& texture) { (void)texture; }
  virtual void prepare(const Mesh& mesh) { (void)mesh; }
  // Builds the device program that drawing a mesh with `material` will use, without drawing.
  virtual void prepare(const Material& material) { (void)material; }
  // Readies what drawing the pass's renderers into its target, or the overlay with these textures,
  // will take on the device (a software driver builds a shader variant for each new combination of
  // program, state, texture kind and target at its first draw), so that the scene's first frame does
  // not pay for it. Draws no pixel. Nothing where there is no device.
  virtual void prepare(const RenderPass& pass) { (void)pass; }
  virtual void prepareUi(const std::vector<const Texture*>& textures) { (void)textures; }
  // Lets go of the current Dear ImGui context (its renderer data lives inside it); the next ImGui draw
  // attaches again.
  virtual void releaseImGui() {}
  // Releases everything the backend holds on the device (the engine shuts down; a GL context is
  // still current). Nothing is drawn afterwards.
  virtual void shutdown() {}
};

}  // namespace eng
