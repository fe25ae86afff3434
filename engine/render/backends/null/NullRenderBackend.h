#pragma once
// The headless backend: draws nothing and, while it records (tests switch it on), records per frame
// what each camera was given after culling. Not recording, it asks for no frames at all, so a
// headless game spends nothing on drawing. It does no per-pixel work: only a target texture marked
// for read-back gets pixels, filled with its camera's clear colour (the sky's horizon colour for a
// skybox clear), so code reading a render texture back gets a defined picture.

#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace eng {

class NullRenderBackend : public RenderBackend {
 public:
  struct CameraRecord {
    std::string camera;                        // the camera's object name
    std::string target;                        // the target texture's name; empty for the screen
    std::vector<std::string> renderers;        // object names, creation order
    std::vector<std::string> particleSystems;  // object names of non-empty systems
    int instancedBatches = 0;
    int instances = 0;  // instances seen, over all batches
  };
  struct FrameRecord {
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<CameraRecord> cameras;  // in drawing order
    int uiBatches = 0;
    int uiVertices = 0;
    int imguiDraws = 0;
  };

  const char* name() const override { return "null"; }
  bool wantsFrames() const override { return recording_; }
  // Off at construction.
  void setRecording(bool recording) { recording_ = recording; }
  bool recording() const { return recording_; }
  void beginFrame(int screenWidth, int screenHeight) override;
  void drawPass(const RenderPass& pass) override;
  void drawUi(const std::vector<UiDrawBatch>& batches) override;
  void drawImGui(ImDrawData* data) override;
  void endFrame() override;

  // The last completed frame.
  const FrameRecord& lastFrame() const { return last_; }
  long framesDrawn() const { return frames_; }

 private:
  FrameRecord current_;
  FrameRecord last_;
  long frames_ = 0;
  bool recording_ = false;
};

}  // namespace eng
