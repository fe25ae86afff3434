#pragma once
// A HUD picture of what a camera of the scene sees: while the picture shows, the camera is on and
// draws into a texture of kWidth × kHeight pixels that the picture displays; while it is hidden the
// camera is off and the texture released, so a hidden picture costs no drawing.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RawImage.h"

namespace eng {
class RenderTexture;
}

namespace content {

class CameraPicture : public eng::Behaviour {
 public:
  static constexpr int kWidth = 384;  // pixels of the texture
  static constexpr int kHeight = 216;

  eng::Ref<eng::Camera> camera;
  eng::Ref<eng::RawImage> picture;

  void onEnable() override;
  void onDisable() override;

  std::string typeName() const override { return "CameraPicture"; }

 private:
  std::shared_ptr<eng::RenderTexture> texture_;
};

}  // namespace content
