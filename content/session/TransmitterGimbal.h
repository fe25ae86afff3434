#pragma once
// The generated model of one transmitter stick: a square gimbal plate, a round dust boot, the stick
// and its knurled cap. The transmitter face lies in the x-y plane with the stick standing out of it
// towards -z, the side a camera looking along +z sees; the gimbal pivot is the model's origin.
//
// Two nested gimbals turn the stick: the outer one about x (vertical stick travel), the inner one about
// its own y (horizontal travel). `limitUpDown` and `limitLeftRight` are the gimbals' local Euler angles
// at full downward and full left deflection, as the on-screen stick expects them.

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace eng {
class GameObject;
class Mesh;
class Transform;
}  // namespace eng

namespace content {

// Sizes in world units, angles in degrees.
struct TransmitterGimbalLayout {
  float plateSize = 1.6f;
  float plateThickness = 0.18f;
  float bootRadius = 0.5f;
  float bootHeight = 0.08f;
  float stickRadius = 0.055f;
  float stickLength = 0.95f;
  float capRadius = 0.13f;
  float capLength = 0.26f;
  int segments = 24;       // around each round part
  float travel = 25;       // stick tilt at full deflection
  eng::Color plate{0.3f, 0.31f, 0.34f, 1};
  eng::Color boot{0.09f, 0.09f, 0.1f, 1};
  eng::Color stick{0.78f, 0.8f, 0.83f, 1};
  eng::Color cap{0.2f, 0.2f, 0.22f, 1};
};

struct TransmitterGimbal {
  std::unique_ptr<eng::GameObject> root;  // detached, every part on the requested layer
  eng::Transform* upDown = nullptr;       // the outer gimbal
  eng::Transform* leftRight = nullptr;    // the inner gimbal, child of upDown
  eng::Transform* cap = nullptr;          // the cap's centre, for checks and framing
  eng::Vector3 limitUpDown;
  eng::Vector3 limitLeftRight;
};

TransmitterGimbal buildTransmitterGimbal(int layer, const TransmitterGimbalLayout& layout = {});

// A closed cylinder along -z from z = 0 to z = -length, with flat caps; `ridges` > 0 fluting its side
// by `ridgeDepth` (the cap's knurl).
std::shared_ptr<eng::Mesh> cylinderAlongMinusZ(float radius, float length, int segments, int ridges = 0,
                                               float ridgeDepth = 0);

}  // namespace content
