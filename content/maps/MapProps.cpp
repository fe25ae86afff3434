/*
 * Builds a map's props as small trees of game objects from scaled cubes and spheres, with meshes
 * and clips generated in code instead of loaded. Nearly every drawn part goes through addMesh,
 * which gives it a material from flatMaterial; only building boxes and tree crowns get colliders.
 * The windsock, flag, pilot and airliner builders finish by adding a game component and pointing
 * it at the transform or animation it drives. Trees differ: each keeps its own object for
 * collision, while its geometry is baked into chunk meshes with three levels of detail. Positions
 * are local to the given parent.
 */
#include "content/maps/MapProps.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "content/aircraft/AircraftLayers.h"
#include "content/maps/MeshChunks.h"
#include "engine/core/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animation.h"
#include "engine/render/LODGroup.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/session/VX737Animation.h"
#include "game/session/VXBiruta.h"
#include "game/session/VXFlagAnimation.h"
#include "game/shell/VXPlayer.h"

namespace content {
namespace {

constexpr float kPi = 3.14159265f;
// A tree chunk shows its round crowns while it stands taller than this on the screen (a fraction of
// the screen's height, for the chunk's kTreeChunkSize): nearer than about 360 units in a 60 degree
// view. Farther the crowns, fewer pixels across, take fewer triangles: under half up to about 1100
// units, a quarter beyond.
constexpr float kTreeNearHeight = 1.2f;
constexpr float kTreeMiddleHeight = 0.4f;

// Both shapes measure one unit across, so a part's local scale is also its size in world units
// while its parents are unscaled.
std::shared_ptr<eng::Mesh> cube() { return eng::Primitives::cube(1); }
std::shared_ptr<eng::Mesh> ball() { return eng::Primitives::sphere(0.5f, 12, 8); }

eng::Color darker(const eng::Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The box takes its size in the object's own space, so callers place the object at the middle of
// the solid part, not at its foot.
void solid(eng::GameObject& go, const eng::Vector3& size, int layer) {
  go.setLayer(layer);
  go.addComponent<eng::BoxCollider>().setSize(size);
}

// The sock: a tapered tube pointing along +z from its pivot, stretched out as in strong wind. "Key 1"
// droops it to 45 degrees, "Key 2" the rest of the way to 85 (both full: hanging limp).
std::shared_ptr<eng::Mesh> sockMesh() {
  constexpr float kLength = 2.4f;
  const std::shared_ptr<eng::Mesh> tube = eng::Primitives::cube(1);
  std::vector<eng::Vector3> base = tube->vertices();
  for (eng::Vector3& v : base) {
    // The cube's z runs from -0.5 to 0.5, so `along` runs from 0 at the pivot to 1 at the tip, and
    // the half-width shrinks from 0.36 to 0.20. The corner (0.5, 0.5, 0.5) becomes (0.2, 0.2,
    // 2.4).
    const float along = v.z + 0.5f;
    const float radius = 0.36f - 0.16f * along;
    v = {v.x * 2 * radius, v.y * 2 * radius, along * kLength};
  }
  // Turns a point about the x axis through the pivot, with positive angles lowering +z. At 45
  // degrees the tip's centre goes from (0, 0, 2.4) to about (0, -1.70, 1.70).
  auto droop = [](const eng::Vector3& v, float degrees) {
    const float a = degrees * kPi / 180;
    return eng::Vector3{v.x, v.y * std::cos(a) - v.z * std::sin(a), v.y * std::sin(a) + v.z * std::cos(a)};
  };
  std::vector<eng::Vector3> key1, key2;
  for (const eng::Vector3& v : base) {
    key1.push_back(droop(v, 45) - v);
    // Blend shapes add up, so this key holds only the step from 45 to 85 degrees. It gives the
    // right pose only on top of a full "Key 1"; storing the whole droop here would count the first
    // 45 degrees twice.
    key2.push_back(droop(v, 85) - droop(v, 45));
  }
  // The offsets above were taken from `base` in its vertex order, so the mesh must hold exactly
  // these vertices. Normals and bounds are recalculated afterwards because the cube's own no
  // longer fit the taper.
  tube->setVertices(base);
  tube->recalculateNormals();
  tube->recalculateBounds();
  tube->addBlendShape("Key 1", key1);
  tube->addBlendShape("Key 2", key2);
  return tube;
}

std::shared_ptr<eng::AnimationClip> waveClip() {
  auto clip = std::make_shared<eng::AnimationClip>("Wave");
  eng::AnimationCurve curve;
  // Nine keys 0.25 s apart cover one full sine period in 2 s: 0, 12.7, 18, 12.7, 0 degrees and
  // then the same to the other side. The first and last keys are both 0, so the loop closes
  // without a jump.
  for (int i = 0; i <= 8; ++i) curve.addKey(0.25f * static_cast<float>(i), 18 * std::sin(static_cast<float>(i) * kPi / 4));
  clip->setCurve("", eng::AnimatedProperty::LocalEulerY, curve);
  clip->wrapMode = eng::WrapMode::Loop;
  return clip;
}

// A straight pass across the map at cruising height, 90 s end to end.
std::shared_ptr<eng::AnimationClip> passClip(const char* name, float mapSize, float heading) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  // The track runs 0.6 map sizes either way from its middle, so it begins and ends outside the
  // map. With size 4000 and heading 0 it goes from (-800, -2400) to (-800, 2400) in x and z,
  // passing 800 units to the left of the centre.
  const float half = 0.6f * mapSize;
  const float a = heading * kPi / 180;
  const eng::Vector3 dir{std::sin(a), 0, std::cos(a)};
  const eng::Vector3 offset{-dir.z * 0.2f * mapSize, 0, dir.x * 0.2f * mapSize};
  clip->setCurve("", eng::AnimatedProperty::LocalPositionX,
                 eng::AnimationCurve::linear(0, offset.x - dir.x * half, 90, offset.x + dir.x * half));
  clip->setCurve("", eng::AnimatedProperty::LocalPositionZ,
                 eng::AnimationCurve::linear(0, offset.z - dir.z * half, 90, offset.z + dir.z * half));
  clip->setCurve("", eng::AnimatedProperty::LocalPositionY, eng::AnimationCurve::constant(0, 90, 650));
  // The curve takes degrees while `dir` was worked out in radians from the same heading, which
  // keeps the nose pointing along the track.
  clip->setCurve("", eng::AnimatedProperty::LocalEulerY, eng::AnimationCurve::constant(0, 90, heading));
  return clip;
}

}  // namespace

// Each call makes a new material, so recolouring one part leaves the others alone. Parts meant to
// share one must keep the returned pointer, as addTrees does.
std::shared_ptr<eng::Material> flatMaterial(const eng::Color& colour) {
  auto material = std::make_shared<eng::Material>();
  material->setColor(colour);
  return material;
}

// The scale sits on the new child alone. Builders therefore hang parts side by side under an
// unscaled object, so that one part's size does not stretch another.
eng::GameObject& addMesh(eng::GameObject& parent, const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                         const eng::Color& colour, const eng::Vector3& localPosition, const eng::Vector3& localScale) {
  eng::GameObject& go = parent.addChild(name);
  go.transform().setLocalPosition(localPosition);
  go.transform().setLocalScale(localScale);
  go.addComponent<eng::MeshFilter>().setMesh(std::move(mesh));
  go.addComponent<eng::MeshRenderer>().setSharedMaterial(flatMaterial(colour));
  return go;
}

// `b.position.y` is the map's z, and `y` is the ground height under the centre. The roof slab is
// 0.6 thick with its middle 0.3 above the walls, so it rests on them, and it overhangs by 0.5 on
// each side.
eng::GameObject& addBuilding(eng::GameObject& parent, const MapBuilding& b, float y) {
  eng::GameObject& go = parent.addChild(b.name);
  go.transform().setLocalPosition({b.position.x, y, b.position.y});
  addMesh(go, "Walls", cube(), b.colour, {0, 0.5f * b.size.y, 0}, b.size);
  addMesh(go, "Roof", cube(), darker(b.colour, 0.6f), {0, b.size.y + 0.3f, 0}, {b.size.x + 1, 0.6f, b.size.z + 1});
  eng::GameObject& body = go.addChild("Collider");
  body.transform().setLocalPosition({0, 0.5f * b.size.y, 0});
  solid(body, {b.size.x, b.size.y + 0.6f, b.size.z}, AircraftLayers::kCenario);
  return go;
}

VXBiruta& addWindsock(eng::GameObject& parent, const eng::Vector3& foot) {
  constexpr float kPole = 6;
  eng::GameObject& go = parent.addChild("Biruta");
  go.transform().setLocalPosition(foot);
  addMesh(go, "Pole", cube(), {0.85f, 0.85f, 0.85f, 1}, {0, 0.5f * kPole, 0}, {0.15f, kPole, 0.15f});
  // The pivot stands at the pole's top and carries the sock, so turning it swings the sock around
  // the pole. The component sits beside the skinned renderer but gets the pivot as the transform
  // to rotate.
  eng::GameObject& pivot = go.addChild("Pivot");
  pivot.transform().setLocalPosition({0, kPole, 0});
  eng::GameObject& sock = pivot.addChild("Sock");
  eng::SkinnedMeshRenderer& skin = sock.addComponent<eng::SkinnedMeshRenderer>();
  skin.setSharedMesh(sockMesh());
  skin.setSharedMaterial(flatMaterial({0.98f, 0.45f, 0.10f, 1}));
  VXBiruta& biruta = sock.addComponent<VXBiruta>();
  biruta.toRotate = &pivot.transform();
  return biruta;
}

eng::GameObject& addFlag(eng::GameObject& parent, const eng::Vector3& foot, const eng::Color& colour) {
  constexpr float kPole = 5;
  eng::GameObject& go = parent.addChild("Flag");
  go.transform().setLocalPosition(foot);
  addMesh(go, "Pole", cube(), {0.8f, 0.8f, 0.82f, 1}, {0, 0.5f * kPole, 0}, {0.08f, kPole, 0.08f});
  eng::GameObject& cloth = go.addChild("Cloth");
  cloth.transform().setLocalPosition({0, kPole - 0.5f, 0});
  // The sheet is shifted by half its 1.4 width, which puts its edge on the cloth's origin at the
  // pole. The clip turns the cloth object, so the flag swings about that edge and not about its
  // middle.
  addMesh(cloth, "Sheet", cube(), colour, {0.7f, 0, 0}, {1.4f, 0.9f, 0.03f});
  eng::Animation& anim = cloth.addComponent<eng::Animation>();
  anim.addClip(waveClip(), "Wave");
  VXFlagAnimation& flag = cloth.addComponent<VXFlagAnimation>();
  // Must match the name under which the clip was added above.
  flag.clipName = "Wave";
  flag.anim = &anim;
  return go;
}

VXPlayer& addPilot(eng::GameObject& parent, const eng::Vector3& foot) {
  eng::GameObject& go = parent.addChild("Player");
  go.transform().setLocalPosition(foot);
  addMesh(go, "Legs", cube(), {0.20f, 0.24f, 0.35f, 1}, {0, 0.45f, 0}, {0.36f, 0.9f, 0.24f});
  addMesh(go, "Body", cube(), {0.85f, 0.30f, 0.20f, 1}, {0, 1.2f, 0}, {0.46f, 0.62f, 0.28f});
  // The head stays unscaled and only the "Face" child is stretched, so the eye's offset is in
  // world units: 1.70 above the foot and 0.12 forward.
  eng::GameObject& head = go.addChild("Head");
  head.transform().setLocalPosition({0, 1.68f, 0});
  addMesh(head, "Face", ball(), {0.93f, 0.76f, 0.62f, 1}, {}, {0.26f, 0.3f, 0.26f});
  eng::GameObject& eye = head.addChild("Eye");
  eye.transform().setLocalPosition({0, 0.02f, 0.12f});
  addMesh(go, "Transmitter", cube(), {0.1f, 0.1f, 0.1f, 1}, {0, 1.1f, 0.3f}, {0.3f, 0.22f, 0.08f});
  VXPlayer& pilot = go.addComponent<VXPlayer>();
  pilot.eyePosition = &eye.transform();
  // The search runs at each call, so the pilot can be built before an aircraft exists and finds a
  // later one. The result is null without an aircraft or without a centre of gravity.
  pilot.findAircraftTarget = []() -> eng::Transform* {
    VXAeromodeloInterface* plane = eng::findObjectOfType<VXAeromodeloInterface>();
    return plane ? plane->centerOfGravity.get() : nullptr;
  };
  return pilot;
}

void addTrees(eng::GameObject& parent, const std::vector<TreePlace>& trees, const MapTrees& colours) {
  const std::shared_ptr<eng::Mesh> trunk = cube();
  const std::shared_ptr<eng::Mesh> crowns[] = {ball(), eng::Primitives::sphere(0.5f, 8, 5),
                                               eng::Primitives::sphere(0.5f, 6, 4)};
  struct Chunk {
    eng::MeshData levels[3];  // near, middle, far
  };
  std::map<std::pair<int, int>, Chunk> chunks;  // by square, in a fixed order
  for (const TreePlace& t : trees) {
    const float s = t.size;
    // At size 1 the trunk reaches from 0 to 3 and the crown from 2.2 to 6.2, so they overlap and
    // leave no gap.
    const eng::Vector3 trunkAt{0, 1.5f * s, 0}, trunkSize{0.4f * s, 3 * s, 0.4f * s};
    const eng::Vector3 crownAt{0, 4.2f * s, 0}, crownSize{3.2f * s, 4 * s, 3.2f * s};
    eng::GameObject& go = parent.addChild("Tree");
    go.transform().setLocalPosition(t.foot);
    eng::GameObject& solidCrown = go.addChild("Crown");
    solidCrown.setLayer(AircraftLayers::kCenario);
    solidCrown.transform().setLocalPosition(crownAt);
    solidCrown.transform().setLocalScale(crownSize);
    // This size is multiplied by the crown's scale: at size 1 the box is 2.56 by 3.6 by 2.56, a
    // little inside the drawn crown's extent. The trunk has no collider.
    solidCrown.addComponent<eng::BoxCollider>().setSize({0.8f, 0.9f, 0.8f});

    // Rounding down keeps squares equal across the axes: x = -20 gives square -1 and x = 20 gives
    // 0. A plain cast would put both in 0 and make that square twice as wide.
    const std::pair<int, int> square{static_cast<int>(std::floor(t.foot.x / kTreeChunkSize)),
                                     static_cast<int>(std::floor(t.foot.z / kTreeChunkSize))};
    Chunk& chunk = chunks[square];
    const eng::Quaternion upright = eng::Quaternion::identity();
    const eng::Matrix4x4 trunkPlace = eng::Matrix4x4::TRS(t.foot + trunkAt, upright, trunkSize);
    const eng::Matrix4x4 crownPlace = eng::Matrix4x4::TRS(t.foot + crownAt, upright, crownSize);
    // The trunk is the same in all three levels; only the crown's sphere gets coarser.
    for (int level = 0; level < 3; ++level) {
      appendPiece(chunk.levels[level], trunk->data(), trunkPlace, colours.trunk);
      appendPiece(chunk.levels[level], crowns[level]->data(), crownPlace, colours.crown);
    }
  }
  // The vertex colours carry the trunk's and the crown's colour under one white material.
  const std::shared_ptr<eng::Material> material = flatMaterial(eng::Color::white());
  for (auto& [square, chunk] : chunks) {
    eng::GameObject& go = parent.addChild("TreeChunk");
    // Moves the level's data into its mesh, so it can be called only once for each level.
    auto drawn = [&](const char* name, eng::MeshData& data) -> eng::Renderer& {
      eng::GameObject& level = go.addChild(name);
      level.addComponent<eng::MeshFilter>().setMesh(std::make_shared<eng::Mesh>(std::move(data), "Trees"));
      eng::MeshRenderer& r = level.addComponent<eng::MeshRenderer>();
      r.setSharedMaterial(material);
      return r;
    };
    eng::Renderer& near = drawn("Near", chunk.levels[0]);
    eng::Renderer& middle = drawn("Middle", chunk.levels[1]);
    eng::Renderer& far = drawn("Far", chunk.levels[2]);
    eng::LODGroup& lod = go.addComponent<eng::LODGroup>();
    // Heights must fall from level to level. The last is 0, so a distant chunk keeps its coarsest
    // level.
    lod.setLODs({eng::LOD{kTreeNearHeight, {eng::Ref<eng::Renderer>(near)}},
                 eng::LOD{kTreeMiddleHeight, {eng::Ref<eng::Renderer>(middle)}},
                 eng::LOD{0, {eng::Ref<eng::Renderer>(far)}}});
    lod.recalculateBounds();
    // Set after recalculateBounds to the square's full side, so that a chunk with a single tree
    // changes level at the same distances as a crowded one.
    lod.size = kTreeChunkSize;
  }
}

// The model's nose points along +z, with the tail at -16, to agree with the clips' headings. Both
// clips move this object itself: heading 20 runs mostly toward +z, heading 250 mostly toward -x.
eng::GameObject& addAirliner(eng::GameObject& parent, float mapSize) {
  eng::GameObject& go = parent.addChild("Airliner");
  const eng::Color white{0.94f, 0.94f, 0.96f, 1}, blue{0.15f, 0.30f, 0.62f, 1};
  addMesh(go, "Fuselage", cube(), white, {0, 0, 0}, {4, 4, 36});
  addMesh(go, "Wing", cube(), white, {0, -0.8f, 2}, {34, 0.5f, 6});
  addMesh(go, "Tailplane", cube(), white, {0, 0.5f, -16}, {12, 0.4f, 3});
  addMesh(go, "Fin", cube(), blue, {0, 4, -16}, {0.5f, 7, 4});
  eng::Animation& anim = go.addComponent<eng::Animation>();
  anim.addClip(passClip("PassNorth", mapSize, 20), "PassNorth");
  anim.addClip(passClip("PassWest", mapSize, 250), "PassWest");
  go.addComponent<VX737Animation>().anim = &anim;
  return go;
}

}  // namespace content
