#pragma once
// A camera: looks along its object's forward axis (+z) and draws the renderers on the layers of its
// culling mask, into the screen or into a target render texture.
//
// Screen points are in pixels with the origin at the bottom-left corner of the screen (or of the
// target texture); their z is the distance in world units in front of the camera, along its forward
// axis. Viewport points run 0..1 across the camera's rect.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace eng {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  float fieldOfView = 60.0f;  // full vertical angle, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  // Cameras draw in increasing depth; later ones draw over earlier ones.
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.192157f, 0.301961f, 0.474510f, 0.0f};
  // Bit n set: objects on layer n are drawn.
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  // Per layer: renderers whose bounds centre lies farther than this from the camera (straight-line
  // distance, world units) are not drawn. 0 means the far clip plane.
  std::array<float, 32> layerCullDistances{};
  // Null: the screen.
  std::shared_ptr<RenderTexture> targetTexture;
  // Multisampled drawing into a target texture that asks for it.
  bool allowMSAA = true;
  bool allowHDR = false;
  // The part of the screen (or target) drawn into, normalised 0..1.
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
  // For a camera drawing into a target texture a picture that seldom changes: it draws only in
  // frames whose picture (see PassPicture.h) differs from the one it drew last into this texture;
  // otherwise the texture keeps the last image and costs nothing.
  bool drawOnlyWhenChanged = false;
  // For a camera drawing into a target texture: it draws in one frame of every this many (by frame
  // count), and in between the texture keeps its last picture; a texture that does not hold this
  // camera's latest picture (new, resized, drawn by another camera, or a new backend) is drawn at
  // once. 1 draws every frame.
  int drawEveryFrames = 1;
  // Multiplies how large a LOD group looks to this camera before a level is chosen: below 1 the
  // camera takes coarser levels sooner, for a picture much smaller than the screen. 1 by default.
  float lodBias = 1.0f;
  // Renderers whose bounds would span fewer pixels than this on the camera's picture are not drawn
  // (particles always are). 0, the default, draws everything however small.
  float minimumPixelSize = 0.0f;

  // The first enabled camera (in creation order) whose object is tagged "MainCamera"; null if none.
  static Camera* main();
  // Every enabled camera, in creation order.
  static std::vector<Camera*> allCameras();

  // Pixels of the target (the screen when there is none) covered by `rect`.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // How high something `size` across, centred at `centre`, stands on this camera's picture: a
  // fraction of the picture's height (1 at the camera itself; lodBias is not applied).
  float relativeHeight(const Vector3& centre, float size) const;

  // World to the camera's own left-handed frame (x right, y up, z forward), and back.
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;
  // Camera frame to OpenGL clip space.
  Matrix4x4 projectionMatrix() const;

  Vector3 worldToScreenPoint(const Vector3& world) const;
  Vector3 worldToViewportPoint(const Vector3& world) const;
  Vector3 screenToWorldPoint(const Vector3& screen) const;
  Vector3 viewportToWorldPoint(const Vector3& viewport) const;
  Vector3 screenToViewportPoint(const Vector3& screen) const;
  Vector3 viewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane through the point (straight along forward for an orthographic camera).
  Ray screenPointToRay(const Vector3& screen) const;
  Ray viewportPointToRay(const Vector3& viewport) const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class RenderSystem;
  std::string drawnPicture_;          // the picture drawn last, when drawOnlyWhenChanged
  std::weak_ptr<void> drawnTarget_;   // the life of the texture it was drawn into
  std::uint64_t drawnVersion_ = 0;    // its target's version after this camera drew into it last
  std::uint64_t drawnGeneration_ = 0; // the render system's backend generation at that draw
};

}  // namespace eng
