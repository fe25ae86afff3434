#include "content/session/CameraPicture.h"

#include "engine/render/RenderTexture.h"

namespace content {

void CameraPicture::onEnable() {
  if (!texture_) {
    texture_ = std::make_shared<eng::RenderTexture>(kWidth, kHeight, 24, 1);
    texture_->setName("CameraPicture_RT");
  }
  if (eng::Camera* cam = camera.get()) {
    cam->targetTexture = texture_;
    cam->setEnabled(true);
  }
  if (eng::RawImage* image = picture.get()) image->setTexture(texture_);
}

void CameraPicture::onDisable() {
  if (eng::Camera* cam = camera.get()) {
    cam->setEnabled(false);
    if (cam->targetTexture == texture_) cam->targetTexture = nullptr;
  }
  if (eng::RawImage* image = picture.get())
    if (image->texture() == texture_) image->setTexture(nullptr);
  texture_.reset();
}

}  // namespace content
