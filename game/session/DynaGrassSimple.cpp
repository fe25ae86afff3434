/*
 * Keeps a cached list of blade transforms and draws it each frame. UpdateMatrix compares the
 * current inputs with the Back fields, which hold those of the last scatter, and on a difference
 * stores the new ones, clears the list and calls tryPlace Amount times. Positions come from the
 * global random generator, so each new scatter gives a different layout.
 */
#include "game/session/DynaGrassSimple.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace DynaGrass {
namespace {

// Compared with a squared length, so vectors closer than 0.00001 units count as equal.
constexpr float kSameSqr = 1e-10f;

bool same(const eng::Vector3& a, const eng::Vector3& b) { return (a - b).sqrMagnitude() < kSameSqr; }

}  // namespace

void DynaGrassSimple::onEnable() {
  // The fresh, empty list forces a new scatter on every enable, even if nothing has moved.
  matrices.emplace();
  UpdateMatrix();
}

void DynaGrassSimple::update() {
  UpdateMatrix();
  if (matrices && !matrices->empty() && _mesh && _material)
    eng::Graphics::drawMeshInstanced(_mesh, 0, _material, *matrices, gameObject().layer());
}

// Needs matrices to be engaged, which UpdateMatrix ensures first. An empty list counts as changed,
// so a patch that placed nothing tries again each frame.
bool DynaGrassSimple::unchanged(const eng::Vector3& scale, const eng::Vector3& position,
                                const eng::Vector3& euler) const {
  return same(scale, ShooterScaleBack) && same(position, positionBack) && same(euler, ShooterEulerAnglesBack) &&
         Amount == AmountBack && Scale == ScaleBack && Xrotation == XrotationBack && !matrices->empty();
}

void DynaGrassSimple::UpdateMatrix() {
  if (!matrices) matrices.emplace();
  const eng::Transform& t = transform();
  const eng::Vector3 down = t.transformDirection({0, -1, 0});
  const float sx = t.localScale().x;
  const float sz = t.localScale().z;
  const eng::Vector3 scale{sx, 0, sz};
  const eng::Vector3 position = t.position();
  const eng::Vector3 euler = t.eulerAngles();
  if (unchanged(scale, position, euler)) return;
  ShooterScaleBack = scale;
  positionBack = position;
  ShooterEulerAnglesBack = euler;
  AmountBack = Amount;
  ScaleBack = Scale;
  XrotationBack = Xrotation;
  matrices->clear();
  for (int i = 0; i < Amount; ++i) tryPlace(down, sx, sz);
}

// Makes one attempt and does not retry a miss, so Amount is an upper limit on the blades.
void DynaGrassSimple::tryPlace(const eng::Vector3& down, float sx, float sz) {
  if (static_cast<int>(matrices->size()) >= eng::Graphics::kMaxInstances) return;
  eng::Random& random = eng::Random::global();
  // The offsets already include the patch size, so only rotation and position are applied to them:
  // sx = 10 gives x from -5 to 5.
  const float x = random.range(-sx / 2, sx / 2);
  const float z = random.range(-sz / 2, sz / 2);
  const eng::Vector3 origin = transform().position() + transform().rotation() * eng::Vector3{x, 0, z};
  eng::RaycastHit hit;
  if (!eng::Physics::raycast(origin, down, hit, eng::Physics::kInfinity, HitLayer)) return;
  // Neither avoid cast stops at the ground, so an AvoidLayer collider beneath the hit point
  // rejects the attempt as well.
  if (eng::Physics::raycast(origin, down, eng::Physics::kInfinity, AvoidLayer)) return;
  if (eng::Physics::raycast(hit.point + eng::Vector3{0, 1, 0}, {0, -1, 0}, eng::Physics::kInfinity, AvoidLayer)) return;
  const eng::Quaternion tilt = eng::Quaternion::angleAxis(static_cast<float>(Xrotation), {-1, 0, 0});
  const eng::Quaternion onGround = eng::Quaternion::fromToRotation({0, 1, 0}, hit.normal);
  const eng::Quaternion yaw = eng::Quaternion::angleAxis(static_cast<float>(random.range(0, 360)), {0, 1, 0});
  const float k = random.range(0.8f, 1.2f);
  // The product applies from right to left: tilt, then ground normal, then yaw. With Scale 2 the
  // blade's size falls between 1.6 and 2.4.
  matrices->push_back(eng::Matrix4x4::TRS(hit.point, yaw * onGround * tilt, eng::Vector3{1, 1, 1} * (Scale * k)));
}

}  // namespace DynaGrass
