#pragma once
// A texture that cameras draw into. The backend owns the GPU side; with `readback` set, `pixels`
// gets the last rendered image (the null backend gives the clear colour of the camera that drew it).

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace eng {

class RenderTexture : public Texture {
 public:
  // depthBits 0, 16 or 24; antiAliasing 1, 2, 4 or 8 samples (other values round down to one of them).
  RenderTexture(int width, int height, int depthBits = 24, int antiAliasing = 1);

  int depthBits() const { return depthBits_; }
  int antiAliasing() const { return antiAliasing_; }
  void setAntiAliasing(int samples);
  bool hasAlpha = true;

  // Changes the size; the contents are lost.
  void resize(int width, int height);

  // Filled by the backend after a camera drew into this texture, rows bottom to top, only when
  // `readback` is set: reading back stalls a GPU, and a headless run has no pixels to give.
  std::vector<Color32> pixels;
  bool readback = false;
  void markRendered() { bumpVersion(); }

 private:
  int depthBits_;
  int antiAliasing_;
};

}  // namespace eng
