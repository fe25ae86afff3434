#pragma once
// One on-screen transmitter stick: a small 3D gimbal model drawn by a camera of its own into a render
// texture, shown by a UI image fixed to a bottom corner of the screen. Touches on the image (see
// Joystick3DDisplayTouch) come back here as a stick value in -1..1 per axis, which is written into the
// stick's shared static at once and turns the two gimbals of the model.
//
// The image is a copy of `prefabUI` made on the target canvas; the canvas, the camera and the texture
// are made when the scene gives none. Every activation makes the texture anew and every deactivation
// releases it, so a hidden stick costs no texture memory; the image, camera and canvas stay, the
// image hidden while its stick is off. The camera draws only when the stick's picture changes (it
// moved, its model was hidden or shown, the texture was made anew), so a still stick costs no drawing.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"

namespace eng {
class Camera;
class Canvas;
class RawImage;
class RenderTexture;
class Transform;
}  // namespace eng

class Joystick3DDisplayTouch;

class Joystick3DDisplay : public eng::Behaviour {
 public:
  enum class SIDE : int { LEFT = 0, RIGHT = 1 };

  // Canvas units the images stand in from the screen edges when the screen is more than twice as
  // wide as it is high.
  static constexpr float kWideScreenOffset = 50;
  static constexpr float kMinimumUiScale = 0.01f;

  // The screen corner (bottom-left or bottom-right) and the static written.
  SIDE side = SIDE::LEFT;
  // Holds a RawImage and a Joystick3DDisplayTouch; one copy is made per stick.
  std::shared_ptr<const eng::Prefab> prefabUI;
  // Made at the world origin when not set.
  eng::Ref<eng::Camera> renderCam;
  // Turned by the vertical axis; `limitUpDown` is its local Euler angles (degrees) at full downward
  // deflection (-1), full upward deflection giving the negated angles.
  eng::Ref<eng::Transform> joystick3DUpDown;
  eng::Vector3 limitUpDown;
  bool backToZeroUpDown = true;
  // Turned by the horizontal axis; `limitLeftRight` is its local Euler angles at full left deflection.
  eng::Ref<eng::Transform> joystick3DLeftWrite;
  eng::Vector3 limitLeftRight;
  bool backToZeroLeftRight = true;
  // Bit n: the stick camera draws layer n (the stick model's layer).
  std::uint32_t joystickLayer = 0;
  // Found or made when not set.
  eng::Ref<eng::Canvas> targetCanvas;
  // Image size in canvas units before uiScale.
  eng::Vector2 size{220, 220};
  float uiScale = 1;
  int textureWidth = 512;
  int textureHeight = 512;
  // Samples of the texture and the camera; below 2 none, above 8 eight.
  int msaa = 2;
  // The image height follows its width.
  bool keepSquare = true;
  // The camera clears to clearColor; otherwise to fully transparent black.
  bool showBackground = true;
  eng::Color clearColor{0, 0, 0, 0};

  eng::Ref<eng::RawImage> _raw;
  std::shared_ptr<eng::RenderTexture> _rt;
  // Local Euler angles last applied to the gimbals, degrees.
  float upDownX = 0;
  float upDownY = 0;
  float upDownZ = 0;
  float leftRightX = 0;
  float leftRightY = 0;
  float leftRightZ = 0;
  eng::Ref<Joystick3DDisplayTouch> touchHandler;
  // Horizontal offset of each image from its corner, canvas units.
  float offsetLeftX = 0;
  float offsetRightX = 0;

  void onEnable() override;
  void update() override;
  void onDisable() override;

  // `input` is normally -1..1 per axis (x horizontal, y vertical); the static's indirect offset is
  // added before it is stored.
  void SetInput(eng::Vector2 input);

  // Places `cam` so that every renderer under `root` (inactive ones too) fills its view, looking at
  // their common centre from the front, slightly from below and to the left.
  static void AutoFrame(eng::Camera& cam, eng::Transform& root);

  // The sample count a texture of `msaa` samples is made with: 1 below 2, at most 8.
  static int textureSamples(int msaa);

  std::string typeName() const override { return "Joystick3DDisplay"; }

 private:
  void ensureCanvas();
  void ensureImage();
  void ensureCamera();
  void createRenderTexture();
  void applyWideScreenOffsets();
  void apply();
  void releaseTexture();
  void setImageShown(bool shown);
  eng::Color backgroundColor() const;
  bool imageDrawable() const;

  // A scripted run moves this stick as a held finger would (see the scripted input's stick command).
  eng::EventToken scriptedStick_ = -1;
};
