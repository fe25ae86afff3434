/*
 * Generates a transmitter stick from primitives and computed cylinder meshes.
 * buildTransmitterGimbal fixes the plate and boot to the root and hangs the stick and cap under
 * two nested gimbal objects, so turning those tilts only the moving parts. It returns the root
 * together with the transforms to turn and their limit angles. cylinderAlongMinusZ supplies every
 * round part, with its base at z = 0, so a part turns about its base unless it is moved.
 */
#include "content/session/TransmitterGimbal.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MeshData.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/GameObject.h"

namespace content {
namespace {

// Makes a new material on each call, so recolouring one part leaves the others as they are.
std::shared_ptr<eng::Material> material(const std::string& name, const eng::Color& colour, float metallic) {
  auto m = std::make_shared<eng::Material>("Standard");
  m->setName(name);
  m->setColor(colour);
  m->setFloat("_Metallic", metallic);
  return m;
}

eng::GameObject& part(eng::GameObject& parent, const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                      std::shared_ptr<eng::Material> mat, int layer) {
  eng::GameObject& go = parent.addChild(name);
  go.setLayer(layer);
  go.addComponent<eng::MeshFilter>().setSharedMesh(std::move(mesh));
  go.addComponent<eng::MeshRenderer>().setSharedMaterial(std::move(mat));
  return go;
}

}  // namespace

// The radius must not be zero, because the disc coordinates divide by it. With 24 segments the
// mesh has 4 × 24 side vertices and 2 × 26 disc vertices, 148 in all, and 96 triangles.
std::shared_ptr<eng::Mesh> cylinderAlongMinusZ(float radius, float length, int segments, int ridges, float ridgeDepth) {
  // Fewer than three segments would enclose no volume.
  segments = std::max(segments, 3);
  eng::MeshData d;
  std::vector<std::uint32_t> tris;
  auto ring = [&](int i) {
    const float a = 2 * eng::math::kPi * static_cast<float>(i) / static_cast<float>(segments);
    // The cosine takes the radius from its full value at a ridge down to radius - ridgeDepth in a
    // groove, so ridges never reach beyond `radius`. The default cap varies between 0.13 and
    // 0.115.
    const float r = ridges > 0 ? radius - ridgeDepth * 0.5f * (1 - std::cos(a * static_cast<float>(ridges))) : radius;
    return eng::Vector3(std::cos(a) * r, std::sin(a) * r, 0);
  };
  // Side: one quad per segment, own vertices so each face may be shaded as it is.
  for (int i = 0; i < segments; ++i) {
    const eng::Vector3 a = ring(i);
    const eng::Vector3 b = ring(i + 1);
    const auto base = static_cast<std::uint32_t>(d.positions.size());
    d.positions.insert(d.positions.end(), {a, b, {b.x, b.y, -length}, {a.x, a.y, -length}});
    const float u0 = static_cast<float>(i) / static_cast<float>(segments);
    const float u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
    d.uv.insert(d.uv.end(), {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}});
    // Both triangles are ordered so that the cross product of their first two edges points away
    // from the axis. Swapping two indices would turn the face inward.
    tris.insert(tris.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  }
  // End discs: z = 0 faces +z (into the plate), z = -length faces -z (the visible tip).
  for (int end = 0; end < 2; ++end) {
    const float z = end == 0 ? 0 : -length;
    const auto centre = static_cast<std::uint32_t>(d.positions.size());
    d.positions.push_back({0, 0, z});
    d.uv.push_back({0.5f, 0.5f});
    // One vertex more than there are segments: the last repeats the first position, so the
    // triangles below can use a + 1 without wrapping round.
    for (int i = 0; i <= segments; ++i) {
      const eng::Vector3 p = ring(i);
      d.positions.push_back({p.x, p.y, z});
      d.uv.push_back({0.5f + p.x / (2 * radius), 0.5f + p.y / (2 * radius)});
    }
    for (int i = 0; i < segments; ++i) {
      const auto a = centre + 1 + static_cast<std::uint32_t>(i);
      if (end == 0) tris.insert(tris.end(), {centre, a, a + 1});
      else tris.insert(tris.end(), {centre, a + 1, a});
    }
  }
  d.subMeshes.push_back(std::move(tris));
  // Normals come from the triangles, so the submesh must be in place first. The discs share no
  // vertices with the side, which keeps the rim a sharp edge.
  d.recalculateNormals();
  auto mesh = std::make_shared<eng::Mesh>(std::move(d), "TransmitterCylinder");
  return mesh;
}

TransmitterGimbal buildTransmitterGimbal(int layer, const TransmitterGimbalLayout& l) {
  TransmitterGimbal g;
  g.root = std::make_unique<eng::GameObject>("TransmitterGimbal");
  eng::GameObject& root = *g.root;
  root.setLayer(layer);

  eng::GameObject& plate = part(root, "Plate", eng::Primitives::cube(1), material("GimbalPlate", l.plate, 0.2f), layer);
  plate.transform().setLocalScale({l.plateSize, l.plateSize, l.plateThickness});
  // Pushed back by half its thickness, so the front face lies at z = 0, where the boot and stick
  // begin.
  plate.transform().setLocalPosition({0, 0, l.plateThickness * 0.5f});
  part(root, "Boot", cylinderAlongMinusZ(l.bootRadius, l.bootHeight, l.segments), material("GimbalBoot", l.boot, 0),
       layer);

  // Both gimbals stay at the root's origin, so they share one pivot. The inner one is a child of
  // the outer and its axis tilts along with it.
  eng::GameObject& upDown = root.addChild("UpDown");
  upDown.setLayer(layer);
  eng::GameObject& leftRight = upDown.addChild("LeftRight");
  leftRight.setLayer(layer);
  part(leftRight, "Stick", cylinderAlongMinusZ(l.stickRadius, l.stickLength, l.segments),
       material("GimbalStick", l.stick, 0.9f), layer);
  // Twice the segments, because 18 ridges need finer sampling: 48 segments give about 2.7 points
  // per ridge, where 24 would give only 1.3.
  eng::GameObject& cap = part(leftRight, "Cap", cylinderAlongMinusZ(l.capRadius, l.capLength, l.segments * 2, 18, 0.015f),
                              material("GimbalCap", l.cap, 0.3f), layer);
  // The cap's origin is its inner end, so this transform marks the end of the stick; the visible
  // tip lies at -0.95 - 0.26 = -1.21.
  cap.transform().setLocalPosition({0, 0, -l.stickLength});

  // These pointers refer to objects owned by g.root. Moving the struct keeps them valid,
  // destroying the root does not.
  g.upDown = &upDown.transform();
  g.leftRight = &leftRight.transform();
  g.cap = &cap.transform();
  // A positive turn about x lifts a tip that points along -z, a positive turn about y moves it to -x:
  // full down is a negative x turn, full left a positive y turn.
  g.limitUpDown = {-l.travel, 0, 0};
  // At the default 25 degrees the tip, 1.21 from the pivot, moves 1.21 × sin 25° ≈ 0.51 towards
  // -x, well within the plate's half width of 0.8.
  g.limitLeftRight = {0, l.travel, 0};
  return g;
}

}  // namespace content
