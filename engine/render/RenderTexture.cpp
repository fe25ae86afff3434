/*
 * Keeps a render target's size, depth bits and sample count within the supported values; later
 * changes to samples or size raise the texture's version.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace eng {

namespace {
int normaliseSamples(int samples) {
  if (samples >= 8) return 8;
  if (samples >= 4) return 4;
  if (samples >= 2) return 2;
  return 1;
}
}  // namespace

// Depth rounds down: 20 becomes 16, and 8 becomes 0.
RenderTexture::RenderTexture(int width, int height, int depthBits, int antiAliasing)
    : depthBits_(depthBits >= 24 ? 24 : depthBits >= 16 ? 16 : 0), antiAliasing_(normaliseSamples(antiAliasing)) {
  setSize(std::clamp(width, 1, 16384), std::clamp(height, 1, 16384));
}

void RenderTexture::setAntiAliasing(int samples) {
  antiAliasing_ = normaliseSamples(samples);
  bumpVersion();
}

void RenderTexture::resize(int width, int height) {
  setSize(std::clamp(width, 1, 16384), std::clamp(height, 1, 16384));
  // The old image no longer matches the new size.
  pixels.clear();
  bumpVersion();
}

}  // namespace eng
