#pragma once
// A HUD picture of what a camera of the scene sees: while the picture shows, the camera is on and
// draws into a texture that the picture displays, as large as the picture is on the screen (the
// camera draws no pixel the screen does not show; a new screen size remakes it); while it is hidden
// the camera is off and the texture released, so a hidden picture costs no drawing.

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
  // Pixels of the texture while the picture is on no canvas.
  static constexpr int kWidth = 384;
  static constexpr int kHeight = 216;
  static constexpr int kSmallestSide = 16;

  eng::Ref<eng::Camera> camera;
  eng::Ref<eng::RawImage> picture;

  void onEnable() override;
  void lateUpdate() override;
  void onDisable() override;

  std::string typeName() const override { return "CameraPicture"; }

 private:
  // The picture's size on the screen, pixels.
  void shownSize(int& width, int& height) const;

  std::shared_ptr<eng::RenderTexture> texture_;
};

}  // namespace content
