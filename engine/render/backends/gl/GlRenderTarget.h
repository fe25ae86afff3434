#pragma once
// The framebuffers behind a RenderTexture: a colour texture (what later passes sample) with a depth
// buffer, and for multisampling a multisampled colour and depth pair that resolve() blits into it.

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/Color.h"

namespace eng {

class RenderTexture;

class GlRenderTarget {
 public:
  GlRenderTarget() = default;
  GlRenderTarget(const GlRenderTarget&) = delete;
  GlRenderTarget& operator=(const GlRenderTarget&) = delete;
  ~GlRenderTarget();

  // (Re)creates the buffers when the texture's size, depth or sample count changed; the new colour
  // is cleared to transparent black. False (logged) when the driver refuses the framebuffer.
  bool ensure(const RenderTexture& rt, int samples);
  // The framebuffer cameras draw into.
  GLuint drawFramebuffer() const { return msFbo_ ? msFbo_ : fbo_; }
  // Copies the multisampled picture into the colour texture (nothing without multisampling).
  void resolve() const;
  GLuint texture() const { return color_; }
  // Applies the texture's filter and wrap modes.
  void applySampling(const RenderTexture& rt) const;
  // Rows bottom to top.
  void readPixels(std::vector<Color32>& out) const;
  void release();

 private:
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  GLuint msFbo_ = 0, msColor_ = 0, msDepth_ = 0;
  int width_ = 0, height_ = 0, samples_ = 0, depthBits_ = -1;
};

}  // namespace eng
