/*
 * Ties a scene camera to a HUD image through one render texture that exists from enabling to
 * disabling. In between, the late update compares the texture with the picture's current size in
 * screen pixels and resizes it in place, so camera and image go on sharing the same object. Both
 * references are looked up at each use, and a null one is skipped.
 */
#include "content/session/CameraPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content {

void CameraPicture::shownSize(int& width, int& height) const {
  width = kWidth;
  height = kHeight;
  const eng::RawImage* image = picture.get();
  const eng::Canvas* canvas = image ? image->canvas() : nullptr;
  if (!canvas) return;
  const eng::Rect r = image->rectTransform().rect();
  const float scale = canvas->scaleFactor();
  // Rounded up and never below 16: a width of 300.5 units at scale 1.5 is 450.75, so 451 pixels.
  width = std::max(kSmallestSide, static_cast<int>(std::ceil(r.width * scale)));
  height = std::max(kSmallestSide, static_cast<int>(std::ceil(r.height * scale)));
}

void CameraPicture::onEnable() {
  int width = 0, height = 0;
  shownSize(width, height);
  if (!texture_) {
    texture_ = std::make_shared<eng::RenderTexture>(width, height, 24, 1);
    texture_->setName("CameraPicture_RT");
  }
  if (eng::Camera* cam = camera.get()) {
    cam->targetTexture = texture_;
    cam->setEnabled(true);
  }
  if (eng::RawImage* image = picture.get()) image->setTexture(texture_);
}

void CameraPicture::lateUpdate() {
  int width = 0, height = 0;
  shownSize(width, height);
  if (texture_ && (texture_->width() != width || texture_->height() != height)) texture_->resize(width, height);
}

void CameraPicture::onDisable() {
  if (eng::Camera* cam = camera.get()) {
    cam->setEnabled(false);
    // Another texture assigned in the meantime is left alone; the comparison needs texture_, so
    // the reset comes last.
    if (cam->targetTexture == texture_) cam->targetTexture = nullptr;
  }
  if (eng::RawImage* image = picture.get())
    if (image->texture() == texture_) image->setTexture(nullptr);
  texture_.reset();
}

}  // namespace content
