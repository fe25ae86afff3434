/*
 * Checks the generated model of a transmitter stick: its meshes, the nesting of its two pivots,
 * and the angle limits that Joystick3DDisplay uses to tilt it. The geometry tests inspect the
 * built objects directly, whereas the movement test connects a gimbal to a real display component
 * and watches where the cap goes.
 */
#include "content/session/TransmitterGimbal.h"

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/session/Joystick3DDisplay.h"
#include "game/shell/VX_STATICS.h"

namespace {

constexpr int kLayer = 12;

TEST(TransmitterGimbal, EveryPartIsAValidMeshOnTheRequestedLayer) {
  // Built without an Engine, so construction must not depend on one being alive.
  content::TransmitterGimbal g = content::buildTransmitterGimbal(kLayer);
  ASSERT_TRUE(g.root);
  const auto renderers = g.root->getComponentsInChildren<eng::MeshRenderer>(true);
  EXPECT_EQ(renderers.size(), 4u);  // plate, boot, stick, cap
  for (const eng::MeshRenderer* r : renderers) {
    SCOPED_TRACE(r->gameObject().name());
    EXPECT_EQ(r->gameObject().layer(), kLayer);
    ASSERT_NE(r->mesh(), nullptr);
    EXPECT_TRUE(r->mesh()->data().isValid());
    EXPECT_GT(r->mesh()->data().triangleCount(), 0u);
    EXPECT_NE(r->sharedMaterial(), nullptr);
  }
  // The nesting makes the two tilts add up: the up-down pivot carries the left-right pivot, which
  // carries the cap.
  EXPECT_EQ(g.leftRight->parent(), g.upDown);
  EXPECT_TRUE(g.cap->isChildOf(*g.leftRight));
}

TEST(TransmitterGimbal, CylinderFacesPointOutwards) {
  auto mesh = content::cylinderAlongMinusZ(0.5f, 2, 16);
  const eng::MeshData& d = mesh->data();
  // Every triangle's winding normal (clockwise from the front) points away from the axis or out of
  // an end.
  const auto& tris = d.subMeshes[0];
  for (std::size_t i = 0; i < tris.size(); i += 3) {
    const eng::Vector3 a = d.positions[tris[i]];
    const eng::Vector3 b = d.positions[tris[i + 1]];
    const eng::Vector3 c = d.positions[tris[i + 2]];
    // With this corner order the cross product points to the side from which the triangle is seen
    // as its front; only its direction matters, so it is not normalised.
    const eng::Vector3 n = eng::Vector3::cross(b - a, c - a);
    const eng::Vector3 centre = (a + b + c) / 3.0f;
    // The height of the triangle's centre tells which surface it belongs to: z = 0 is one end, z =
    // -2 the other, anything else the side. A side triangle with two corners at 0 and one at -2
    // has its centre at about -0.67, so it is compared with the direction from the axis.
    const eng::Vector3 outward = std::abs(centre.z) < 1e-4f     ? eng::Vector3(0, 0, 1)
                                 : std::abs(centre.z + 2) < 1e-4f ? eng::Vector3(0, 0, -1)
                                                                  : eng::Vector3(centre.x, centre.y, 0);
    EXPECT_GT(eng::Vector3::dot(n, outward), 0) << "triangle " << i / 3;
  }
  EXPECT_NEAR(mesh->bounds().size().z, 2, 1e-4f);
  EXPECT_NEAR(mesh->bounds().size().x, 1, 1e-4f);
}

TEST(TransmitterGimbal, TheLimitsMoveTheCapTheWayTheStickIsPushed) {
  struct Case {
    eng::Vector2 input;
    eng::Vector3 capDirection;  // sign of the cap's movement from the centred stick
  };
  const Case cases[] = {
      {{0, 1}, {0, 1, 0}},
      {{0, -1}, {0, -1, 0}},
      {{1, 0}, {1, 0, 0}},
      {{-1, 0}, {-1, 0, 0}},
  };
  eng::Engine engine;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.input);
    VX_STATICS::resetToDefaults();
    content::TransmitterGimbal g = content::buildTransmitterGimbal(kLayer);
    eng::GameObject& root = eng::GameObject::create("Stick");
    // Switched off before the component is added, so the pivots and limits are wired and SetInput
    // is called on an inactive object.
    root.setActive(false);
    Joystick3DDisplay& stick = root.addComponent<Joystick3DDisplay>();
    stick.joystick3DUpDown = g.upDown;
    stick.joystick3DLeftWrite = g.leftRight;
    stick.limitUpDown = g.limitUpDown;
    stick.limitLeftRight = g.limitLeftRight;
    // Taken before any SetInput call, so the baseline is the pose in which the gimbal was built.
    const eng::Vector3 centred = g.cap->position();
    stick.SetInput(c.input);
    const eng::Vector3 moved = g.cap->position() - centred;
    // capDirection has length 1, so the dot product is the distance moved the right way; a cap
    // that barely moves fails as well as one going backwards.
    EXPECT_GT(eng::Vector3::dot(moved, c.capDirection), 0.2f) << moved;
    // Only the pushed axis moves the cap sideways.
    const eng::Vector3 across = c.capDirection.x != 0 ? eng::Vector3(0, 1, 0) : eng::Vector3(1, 0, 0);
    EXPECT_NEAR(eng::Vector3::dot(moved, across), 0, 1e-4f) << moved;
  }
  VX_STATICS::resetToDefaults();
}

}  // namespace
