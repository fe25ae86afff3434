/*
 * Builds and owns the GL objects behind one render texture and rebuilds them only when size, depth
 * or sample count differ from what is held. ensure() comes first, then drawing goes to
 * drawFramebuffer(), and with multisampling resolve() must run before texture() or readPixels()
 * shows the new picture, since both use the single-sampled colour texture. Every call, release()
 * included, needs a current GL context.
 */
#include "engine/render/backends/gl/GlRenderTarget.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

namespace eng {

namespace {

// The format and the attachment point below switch at the same 24-bit threshold and have to agree:
// a packed depth-stencil buffer goes to the combined attachment, a plain depth one to the depth
// attachment. So 16 gives GL_DEPTH_COMPONENT16 without stencil, while 24 and 32 both give
// GL_DEPTH24_STENCIL8.
GLenum depthFormat(int bits) { return bits >= 24 ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16; }
GLenum depthAttachment(int bits) { return bits >= 24 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT; }

// Checks whichever framebuffer is bound at the moment, so it has to be called before the binding
// changes.
bool complete(const char* what) {
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) return true;
  log::error(std::string("GL render texture: ") + what + " framebuffer incomplete (status " + std::to_string(status) +
             ")");
  return false;
}

}  // namespace

GlRenderTarget::~GlRenderTarget() { release(); }

void GlRenderTarget::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (msFbo_) glDeleteFramebuffers(1, &msFbo_);
  if (color_) glDeleteTextures(1, &color_);
  GLuint rbs[] = {depth_, msColor_, msDepth_};
  for (GLuint rb : rbs)
    if (rb) glDeleteRenderbuffers(1, &rb);
  // Zeroed names make a second release() do nothing and force the next ensure() to rebuild,
  // because ensure() tests fbo_ first.
  fbo_ = msFbo_ = color_ = depth_ = msColor_ = msDepth_ = 0;
  width_ = height_ = samples_ = 0;
  depthBits_ = -1;
}

bool GlRenderTarget::ensure(const RenderTexture& rt, int samples) {
  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Clamping happens before the comparison below, so asking for 8 samples where the driver allows
  // 4 matches the stored 4 and does not rebuild on each call.
  samples = std::clamp(samples, 1, std::max(1, static_cast<int>(maxSamples)));
  if (fbo_ && width_ == rt.width() && height_ == rt.height() && samples_ == samples && depthBits_ == rt.depthBits())
    return true;
  release();
  width_ = rt.width();
  height_ = rt.height();
  samples_ = samples;
  depthBits_ = rt.depthBits();

  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Only level 0 exists, so sampling is limited to it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  applySampling(rt);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  // With multisampling the depth buffer belongs to the multisampled framebuffer instead, and this
  // one only receives the resolved colour.
  if (samples_ == 1 && depthBits_ > 0) {
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, depthFormat(depthBits_), width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment(depthBits_), GL_RENDERBUFFER, depth_);
  }
  bool ok = complete("colour");
  // New texture storage has undefined contents; the clear gives a defined picture to anyone
  // sampling before the first draw. The clear colour set here also serves the multisampled clear
  // further down.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  if (ok && samples_ > 1) {
    glGenFramebuffers(1, &msFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
    glGenRenderbuffers(1, &msColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, msColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor_);
    if (depthBits_ > 0) {
      glGenRenderbuffers(1, &msDepth_);
      glBindRenderbuffer(GL_RENDERBUFFER, msDepth_);
      // Colour and depth use the same sample count, without which the framebuffer would be
      // incomplete.
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, depthFormat(depthBits_), width_, height_);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment(depthBits_), GL_RENDERBUFFER, msDepth_);
    }
    ok = complete("multisampled");
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  // A half-built target is dropped, so texture() returns 0 and the next ensure() tries again.
  if (!ok) release();
  return ok;
}

void GlRenderTarget::resolve() const {
  if (!msFbo_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
  // Source and destination rectangles are equal because a multisampled blit cannot scale. Depth is
  // not copied.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Leaves color_ bound to the active texture unit, which also means the caller need not bind it
// first.
void GlRenderTarget::applySampling(const RenderTexture& rt) const {
  glBindTexture(GL_TEXTURE_2D, color_);
  const GLint filter = rt.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  const GLint wrap = rt.wrapMode == TextureWrapMode::Repeat   ? GL_REPEAT
                     : rt.wrapMode == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT
                                                              : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlRenderTarget::readPixels(std::vector<Color32>& out) const {
  // The sizes are widened before multiplying, so the product is not computed in int. A 4 by 2
  // target gives 8 entries, with out[0] at the bottom left.
  out.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace eng
