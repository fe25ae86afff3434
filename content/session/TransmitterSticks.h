#pragma once
// The prefab "MOBILE_RADIO_INPUT": the pair of on-screen transmitter sticks the flight HUD holds. A
// root with the pair's manager and two stick objects (inactive until the manager starts them), each
// with its generated gimbal model on the stick layer and its own camera framed on that model. The two
// models stand far enough apart that neither stick camera sees the other's. The images are made on
// the scene's canvas when the sticks first show; each texture is as large as its image is on the
// screen (StickPictureSize), and a stick camera draws only when its picture changes.

#include <memory>

namespace eng {
class GameObject;
class Prefab;
class Resources;
}  // namespace eng

namespace content {

inline constexpr const char* kTransmitterSticks = "MOBILE_RADIO_INPUT";
// The render layer of the stick models; only the stick cameras draw it.
inline constexpr int kJoystickLayer = 12;
// World units between each model and the pair's root, along x (left stick at -x).
inline constexpr float kJoystickModelSpacing = 500;

std::unique_ptr<eng::GameObject> buildTransmitterSticks();
// The image each stick makes on the canvas: a raw image whose own rectangle is the touch area.
std::shared_ptr<const eng::Prefab> transmitterStickImage();
void registerTransmitterSticks(eng::Resources& resources);

}  // namespace content
