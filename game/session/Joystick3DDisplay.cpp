/*
 * Keeps a canvas, an image, a camera and a render texture wired together so that a 3D stick model
 * appears in a screen corner, and turns stick values into gimbal angles. Enabling builds whatever
 * is absent in dependency order; each update then repairs a resized texture or a lost image and
 * reapplies the layout. Values reach SetInput from the touch handler or the scripted-stick event.
 * The texture is shared by camera and image, so it is attached to both when made and detached from
 * both before it is dropped.
 */
#include "game/session/Joystick3DDisplay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/session/Joystick3DDisplayTouch.h"
#include "game/shell/VX_STATICS.h"

namespace {

// Screen height / width below which a screen counts as wide.
constexpr float kWideScreenAspect = 0.5f;
// The largest side a render texture takes, pixels.
constexpr int kMaxTextureSize = 16384;
// The camera a stick makes for itself.
constexpr float kCameraNear = 0.01f;
constexpr float kCameraFar = 100;
constexpr float kCameraDepth = -100;
// Framing: the smallest field of view counted, and how far inside the fitting distance the camera
// stands so the model fills the view.
constexpr float kFrameMinimumFov = 20;
constexpr float kFrameCloser = 0.9f;
// Unit length, so multiplying it by a distance moves the camera exactly that far from the model's
// centre.
const eng::Vector3 kFrameDirection = eng::Vector3(-0.35f, -0.25f, -1.0f).normalized();

}  // namespace

// For example 0 gives 1, 4 stays 4 and 16 gives 8.
int Joystick3DDisplay::textureSamples(int samples) { return samples < 2 ? 1 : std::min(samples, 8); }

void Joystick3DDisplay::onEnable() {
  // A negative token means not subscribed, so a repeated enable cannot add a second handler.
  if (scriptedStick_ < 0)
    scriptedStick_ = eng::Input::system().onScriptedStick.add([this](eng::StickSide stick, eng::Vector2 value) {
      // Both sides of the comparison are booleans: a left event passes only on a left stick, a
      // right event only on a right one.
      if ((stick == eng::StickSide::Left) == (side == SIDE::LEFT)) SetInput(value);
    });
  // The order matters: the image is parented to the canvas, and the texture is attached to the
  // image and camera that exist by then. The offsets come before apply, which reads them.
  ensureCanvas();
  ensureImage();
  setImageShown(true);
  ensureCamera();
  createRenderTexture();
  applyWideScreenOffsets();
  apply();
}

void Joystick3DDisplay::update() {
  if (keepSquare) size.y = size.x;
  // Compared as the texture clamps them, so a size it cannot take is not remade every frame.
  const int wantWidth = std::clamp(textureWidth, 1, kMaxTextureSize);
  const int wantHeight = std::clamp(textureHeight, 1, kMaxTextureSize);
  if (!_rt || _rt->width() != wantWidth || _rt->height() != wantHeight) createRenderTexture();
  if (!imageDrawable()) {
    // ensureImage returns at once while the reference is set, so it is cleared first to let a new
    // copy be made.
    _raw.reset();
    ensureImage();
  }
  apply();
}

void Joystick3DDisplay::onDisable() {
  // The handler captures this object, so it must not stay subscribed while the stick is off.
  if (scriptedStick_ >= 0) eng::Input::system().onScriptedStick.remove(scriptedStick_);
  scriptedStick_ = -1;
  if (eng::RawImage* raw = _raw.get()) raw->setTexture(nullptr);
  if (_rt) releaseTexture();
  // An image without its texture draws as an opaque white square over the flight.
  setImageShown(false);
}

void Joystick3DDisplay::setImageShown(bool shown) {
  if (eng::RawImage* raw = _raw.get())
    if (!raw->gameObject().isBeingDestroyed()) raw->gameObject().setActive(shown);
}

void Joystick3DDisplay::SetInput(eng::Vector2 input) {
  const bool left = side == SIDE::LEFT;
  // The sum is not clamped here, so an indirect offset can carry the stored value and the gimbal
  // angles past their full-deflection range.
  const eng::Vector2 v = input + (left ? VX_STATICS::INPUT_MOBILE_LEFT_INDIRECT : VX_STATICS::INPUT_MOBILE_RIGHT_INDIRECT);
  (left ? VX_STATICS::INPUT_MOBILE_LEFT : VX_STATICS::INPUT_MOBILE_RIGHT) = v;

  // With limitUpDown (20, 0, 0), v.y = 0.5 gives (-10, 0, 0) and v.y = -1 gives (20, 0, 0).
  const eng::Vector3 upDown = limitUpDown * -v.y;
  upDownX = upDown.x;
  upDownY = upDown.y;
  upDownZ = upDown.z;
  if (eng::Transform* gimbal = joystick3DUpDown.get()) gimbal->setLocalEulerAngles(upDown);

  const eng::Vector3 leftRight = limitLeftRight * -v.x;
  leftRightX = leftRight.x;
  leftRightY = leftRight.y;
  leftRightZ = leftRight.z;
  if (eng::Transform* gimbal = joystick3DLeftWrite.get()) gimbal->setLocalEulerAngles(leftRight);
}

void Joystick3DDisplay::AutoFrame(eng::Camera& cam, eng::Transform& root) {
  const auto renderers = root.gameObject().getComponentsInChildren<eng::Renderer>(true);
  if (renderers.empty()) return;
  // Starting from a real renderer's bounds keeps the world origin out of the box.
  eng::Bounds box = renderers.front()->bounds();
  for (const eng::Renderer* r : renderers) box.encapsulate(r->bounds());
  // Half the box's diagonal, the radius of a sphere enclosing the box from any direction.
  const float radius = box.extents.magnitude();
  // The lower limit on the angle keeps the sine below well away from zero, which would push the
  // camera out without bound.
  const float halfFov = std::max(cam.fieldOfView, kFrameMinimumFov) * 0.5f * eng::math::kDeg2Rad;
  // At this distance the sphere just touches the view cone: radius 1 at 60 degrees gives 1 / sin
  // 30° = 2, which the closer factor turns into 1.8.
  const float distance = radius / std::sin(halfFov);
  eng::Transform& t = cam.transform();
  t.setPosition(box.center + kFrameDirection * (distance * kFrameCloser));
  t.lookAt(box.center, eng::Vector3::up());
}

// ---- setup ----

void Joystick3DDisplay::ensureCanvas() {
  if (targetCanvas) return;
  if (eng::Canvas* any = eng::findObjectOfType<eng::Canvas>()) {
    targetCanvas = any;
    return;
  }
  eng::GameObject& go = eng::GameObject::create("UI Canvas");
  eng::Canvas& canvas = go.addComponent<eng::Canvas>();
  canvas.setRenderMode(eng::Canvas::RenderMode::ScreenSpaceOverlay);
  eng::CanvasScaler& scaler = go.addComponent<eng::CanvasScaler>();
  scaler.setUiScaleMode(eng::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.setReferenceResolution({1920, 1080});
  targetCanvas = canvas;
}

void Joystick3DDisplay::ensureImage() {
  if (_raw || !prefabUI) return;
  eng::Canvas* canvas = targetCanvas.get();
  eng::GameObject* copy = eng::instantiate(*prefabUI, canvas ? &canvas->transform() : nullptr);
  if (!copy) return;
  eng::RawImage* raw = copy->getComponentInChildren<eng::RawImage>(true);
  if (raw) {
    raw->setRaycastTarget(true);
    raw->setMaskable(false);
  }
  _raw = raw;
  touchHandler = copy->getComponentInChildren<Joystick3DDisplayTouch>(true);
  // The touch handler needs this link back to deliver its values to the stick.
  if (Joystick3DDisplayTouch* touch = touchHandler.get()) touch->joystick3DDisplay = this;
}

void Joystick3DDisplay::ensureCamera() {
  // Only a camera made here gets these lens and clear settings; one given by the scene keeps its
  // own, apart from what is set after this block and in apply.
  if (!renderCam) {
    eng::GameObject& go = eng::GameObject::create("Joystick3D_Camera");
    eng::Camera& cam = go.addComponent<eng::Camera>();
    cam.orthographic = false;
    cam.clearFlags = eng::CameraClearFlags::SolidColor;
    cam.backgroundColor = backgroundColor();
    cam.nearClipPlane = kCameraNear;
    cam.farClipPlane = kCameraFar;
    cam.depth = kCameraDepth;
    renderCam = cam;
  }
  eng::Camera& cam = *renderCam;
  cam.cullingMask = joystickLayer;
  cam.allowMSAA = msaa > 1;
  // The texture keeps the stick's picture until the stick moves, is hidden or the screen changes.
  cam.drawOnlyWhenChanged = true;
}

void Joystick3DDisplay::createRenderTexture() {
  if (_rt) releaseTexture();
  _rt = std::make_shared<eng::RenderTexture>(textureWidth, textureHeight, 24, textureSamples(msaa));
  _rt->setName("Joystick3D_RT");
  _rt->wrapMode = eng::TextureWrapMode::Clamp;
  _rt->filterMode = eng::FilterMode::Bilinear;
  _rt->anisoLevel = 0;
  if (eng::Camera* cam = renderCam.get()) cam->targetTexture = _rt;
  if (eng::RawImage* raw = _raw.get()) raw->setTexture(_rt);
}

void Joystick3DDisplay::applyWideScreenOffsets() {
  const float width = static_cast<float>(eng::Screen::width());
  const float height = static_cast<float>(eng::Screen::height());
  // 2400 x 1080 gives 0.45 and shifts the images; 1920 x 1080 gives 0.56 and leaves the offsets as
  // they are. The width test avoids dividing by zero.
  if (width > 0 && height / width < kWideScreenAspect) {
    offsetLeftX = kWideScreenOffset;
    offsetRightX = -kWideScreenOffset;
  }
}

void Joystick3DDisplay::apply() {
  if (eng::RawImage* raw = _raw.get()) {
    raw->setColor(eng::Color::white());
    // A recreated image shows the texture the camera already draws into.
    if (raw->texture() != _rt) raw->setTexture(_rt);
    eng::RectTransform& rt = raw->rectTransform();
    const bool left = side == SIDE::LEFT;
    // Serving as both anchor and pivot, the corner stays put while the image grows inward from it.
    const eng::Vector2 corner = left ? eng::Vector2(0, 0) : eng::Vector2(1, 0);
    rt.setAnchors(corner, corner);
    rt.setPivot(corner);
    // The floor keeps the image from vanishing or turning inside out at a zero or negative scale:
    // 220 units at scale 0 become 2.2.
    rt.setSizeDelta(size * std::max(uiScale, kMinimumUiScale));
    rt.setAnchoredPosition({left ? offsetLeftX : offsetRightX, 0});
  }
  if (eng::Camera* cam = renderCam.get()) {
    cam->backgroundColor = backgroundColor();
    cam->targetTexture = _rt;
  }
}

void Joystick3DDisplay::releaseTexture() {
  // Detached only if it still holds this stick's texture, so one assigned by other code is left
  // alone.
  if (eng::Camera* cam = renderCam.get())
    if (cam->targetTexture == _rt) cam->targetTexture = nullptr;
  if (eng::RawImage* raw = _raw.get())
    if (raw->texture() == _rt) raw->setTexture(nullptr);
  _rt.reset();
}

eng::Color Joystick3DDisplay::backgroundColor() const {
  return showBackground ? clearColor : eng::Color(0, 0, 0, 0);
}

// A reference may still resolve while its object is being torn down, so both the image and its
// object are checked.
bool Joystick3DDisplay::imageDrawable() const {
  const eng::RawImage* raw = _raw.get();
  return raw && !raw->isBeingDestroyed() && !raw->gameObject().isBeingDestroyed();
}
