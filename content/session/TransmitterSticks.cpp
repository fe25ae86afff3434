#include "content/session/TransmitterSticks.h"

#include <string>
#include <utility>

#include "content/session/StickPictureSize.h"
#include "content/session/TransmitterGimbal.h"
#include "engine/core/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/session/Joystick3DDisplay.h"
#include "game/session/Joystick3DDisplayTouch.h"
#include "game/session/VXUIMobileRadioInputManager.h"

namespace content {
namespace {

// The models hang below the root so that no map camera near the ground is close to them.
constexpr float kJoystickModelHeight = -400;
// The stick camera looks at the transmitter face the way a pilot holding it does: from in front and
// a little below its normal, so a centred stick leans towards the top of the image and both sticks
// look alike. Distance as a multiple of the model's bounding radius.
const eng::Vector3 kViewDirection = eng::Vector3(0, -0.2f, -1).normalized();
constexpr float kViewDistance = 2.3f;
constexpr float kViewFieldOfView = 40;

void frameModel(eng::Camera& cam, eng::Transform& model) {
  const auto renderers = model.gameObject().getComponentsInChildren<eng::Renderer>(true);
  if (renderers.empty()) return;
  eng::Bounds box = renderers.front()->bounds();
  for (const eng::Renderer* r : renderers) box.encapsulate(r->bounds());
  cam.fieldOfView = kViewFieldOfView;
  cam.transform().setPosition(box.center + kViewDirection * (box.extents.magnitude() * kViewDistance));
  cam.transform().lookAt(box.center, eng::Vector3::up());
}

Joystick3DDisplay& buildStick(eng::GameObject& root, Joystick3DDisplay::SIDE side) {
  const bool left = side == Joystick3DDisplay::SIDE::LEFT;
  eng::GameObject& go = root.addChild(left ? "JoystickLeft" : "JoystickRight");
  go.setActive(false);
  go.transform().setLocalPosition({left ? -kJoystickModelSpacing : kJoystickModelSpacing, kJoystickModelHeight, 0});

  TransmitterGimbal model = buildTransmitterGimbal(kJoystickLayer);
  eng::Transform* upDown = model.upDown;
  eng::Transform* leftRight = model.leftRight;
  eng::Transform& modelRoot = go.transform().adoptChild(std::move(model.root)).transform();

  eng::GameObject& camObject = go.addChild("Joystick3D_Camera");
  eng::Camera& cam = camObject.addComponent<eng::Camera>();
  cam.clearFlags = eng::CameraClearFlags::SolidColor;
  cam.backgroundColor = eng::Color(0, 0, 0, 0);
  cam.nearClipPlane = 0.01f;
  cam.farClipPlane = 100;
  cam.depth = -100;
  cam.cullingMask = 1u << kJoystickLayer;
  frameModel(cam, modelRoot);

  // Before the stick, so that its first texture is already made at the size it is shown.
  StickPictureSize& picture = go.addComponent<StickPictureSize>();
  Joystick3DDisplay& stick = go.addComponent<Joystick3DDisplay>();
  picture.stick = stick;
  stick.side = side;
  stick.prefabUI = transmitterStickImage();
  stick.renderCam = cam;
  stick.joystick3DUpDown = upDown;
  stick.limitUpDown = model.limitUpDown;
  stick.joystick3DLeftWrite = leftRight;
  stick.limitLeftRight = model.limitLeftRight;
  stick.joystickLayer = 1u << kJoystickLayer;
  // The transmitter shows through: the image is the model over nothing.
  stick.showBackground = false;
  return stick;
}

}  // namespace

std::shared_ptr<const eng::Prefab> transmitterStickImage() {
  return std::make_shared<const eng::Prefab>("JoystickImage", [] {
    auto root = std::make_unique<eng::GameObject>("JoystickImage");
    eng::RectTransform& rt = root->useTransform<eng::RectTransform>();
    root->addComponent<eng::RawImage>();
    root->addComponent<Joystick3DDisplayTouch>().area = rt;
    return root;
  });
}

std::unique_ptr<eng::GameObject> buildTransmitterSticks() {
  auto root = std::make_unique<eng::GameObject>(kTransmitterSticks);
  VXUIMobileRadioInputManager& manager = root->addComponent<VXUIMobileRadioInputManager>();
  manager.joystickLeft = buildStick(*root, Joystick3DDisplay::SIDE::LEFT);
  manager.joystickRight = buildStick(*root, Joystick3DDisplay::SIDE::RIGHT);
  return root;
}

void registerTransmitterSticks(eng::Resources& resources) {
  resources.addPrefab(kTransmitterSticks, [] { return buildTransmitterSticks(); });
}

}  // namespace content
