/*
 * Builds the collectible targets out of primitive shapes and trigger colliders. makeTarget puts a
 * VXMissionTrigger on a given root and then calls balloon, ring or arc for the geometry. It is
 * reached in two ways: addMissionTarget builds under an existing parent, and the factories from
 * registerMissionTargets build a detached root. The collision rule for balloon scraps is set in
 * registerMissionTargets, so that has to run before balloons are used in play.
 */
#include "content/missions/MissionTargets.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/core/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "content/aircraft/AircraftLayers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/session/VXMissionItemSpawn.h"
#include "game/session/VXMissionTrigger.h"

namespace content {
namespace {

using eng::Vector3;
using TRIGGER = VX_STATICS::MISSION_TRIGGER;

constexpr eng::Color kBalloon{0.9f, 0.15f, 0.2f, 1};
constexpr eng::Color kPop{1, 0.85f, 0.3f, 0.6f};
constexpr eng::Color kRing{1, 0.55f, 0.1f, 1};
constexpr eng::Color kArc{0.2f, 0.6f, 1, 1};
constexpr int kRingPosts = 12;
constexpr int kArcPosts = 9;
constexpr float kPost = 1.2f;  // edge of one post cube
constexpr float kScrapMass = 0.02f;  // kilograms

// Each call makes a new material; ring and arc call it once and share the result among their
// posts.
std::shared_ptr<eng::Material> paint(const eng::Color& c) {
  auto m = std::make_shared<eng::Material>("Standard");
  m->setColor(c);
  return m;
}

eng::GameObject& shape(eng::GameObject& parent, const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                       std::shared_ptr<eng::Material> material, const Vector3& at, const Vector3& scale) {
  eng::GameObject& go = parent.addChild(name);
  go.transform().setLocalPosition(at);
  go.transform().setLocalScale(scale);
  go.addComponent<eng::MeshFilter>().setSharedMesh(std::move(mesh));
  go.addComponent<eng::MeshRenderer>().setSharedMaterial(std::move(material));
  return go;
}

// The trigger sphere sits on the root itself, unlike the ring and arc, whose openings are child
// objects.
void balloon(eng::GameObject& root, VXMissionTrigger& target) {
  auto& trigger = root.addComponent<eng::SphereCollider>();
  trigger.setRadius(kBalloonRadius);
  trigger.setIsTrigger(true);
  // A sphere of radius 0.5 scaled by 4 has radius 2, the same as the trigger, so what is seen is
  // what is hit.
  shape(root, "Envelope", eng::Primitives::sphere(0.5f), paint(kBalloon), {}, Vector3::one() * (2 * kBalloonRadius));
  shape(root, "String", eng::Primitives::cube(), paint(kBalloon), {0, -kBalloonRadius * 1.5f, 0}, {0.05f, 2, 0.05f});
  // Scaled by 6, the effect has radius 3, half as large again as the balloon. It stays inactive
  // and is handed to the trigger component.
  eng::GameObject& pop =
      shape(root, "PopEffect", eng::Primitives::sphere(0.5f), paint(kPop), {}, Vector3::one() * (3 * kBalloonRadius));
  pop.setActive(false);
  target.destroyEffect = pop;

  // What is left of a popped balloon: a scrap of its skin, hidden until the pop lets it go. As a
  // dropped item it hangs a moment where the balloon was, then falls to the ground; the aircraft
  // flies through scraps.
  eng::GameObject& scrap = shape(root, "Scrap", eng::Primitives::sphere(0.5f), paint(kBalloon), {},
                                 Vector3(0.9f, 0.4f, 0.9f));
  // This layer is the one registerMissionTargets excludes from collisions with the aircraft; on
  // another layer the scrap could knock against it.
  scrap.setLayer(kDebrisLayer);
  auto& body = scrap.addComponent<eng::Rigidbody>();
  body.setMass(kScrapMass);
  // Kinematic, so that gravity and contacts do not move the scrap by themselves while it belongs
  // to the balloon.
  body.setIsKinematic(true);
  scrap.addComponent<eng::SphereCollider>().setRadius(0.5f);
  scrap.addComponent<VXMissionItemSpawn>().forceFirstPosition = false;
  scrap.setActive(false);
  target.lstUnparentWhenDestroyed.emplace_back(scrap);
}

void ring(eng::GameObject& root) {
  auto material = paint(kRing);
  // The posts must clear the corners of the square opening. Half its diagonal is 6 * 1.414 = 8.49;
  // adding 1.2 puts the post centres at 9.69, and a post reaches at most 0.85 back towards the
  // middle.
  const float radius = kRingOpening * 0.5f * std::numbers::sqrt2_v<float> + kPost;
  for (int i = 0; i < kRingPosts; ++i) {
    // Dividing by the full count spaces twelve posts 30 degrees apart; the last stands at 330, not
    // on top of the first.
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRingPosts;
    shape(root, "Post" + std::to_string(i), eng::Primitives::cube(kPost), material,
          {radius * std::cos(a), radius * std::sin(a), 0}, Vector3::one());
  }
  auto& opening = root.addChild("Opening").addComponent<eng::BoxCollider>();
  opening.setSize({kRingOpening, kRingOpening, 1});
  opening.setIsTrigger(true);
}

void arc(eng::GameObject& root) {
  auto material = paint(kArc);
  for (int i = 0; i < kArcPosts; ++i) {
    // Dividing by one less than the count puts a post at both feet: nine posts run from 0 to 180
    // degrees in steps of 22.5, with the fifth at the top, 12 units up.
    const float a = std::numbers::pi_v<float> * static_cast<float>(i) / (kArcPosts - 1);
    shape(root, "Post" + std::to_string(i), eng::Primitives::cube(kPost), material,
          {kArcWidth * 0.5f * std::cos(a), kArcHeight * std::sin(a), 0}, Vector3::one());
  }
  auto& opening = root.addChild("Opening").addComponent<eng::BoxCollider>();
  // The box is 17.6 wide and 10.8 high, which keeps it inside the posts at the feet and top. Its
  // centre at 5.4 rests the lower edge on the ground, y = 0.
  opening.setSize({kArcWidth - 2 * kPost, kArcHeight - kPost, 1});
  opening.setCenter({0, (kArcHeight - kPost) * 0.5f, 0});
  opening.setIsTrigger(true);
}

// The trigger component comes first because balloon stores its effect and scrap in it. NONE gets
// the component but no shape or collider.
void makeTarget(eng::GameObject& root, TRIGGER kind) {
  auto& target = root.addComponent<VXMissionTrigger>();
  target.trigger = kind;
  switch (kind) {
    case TRIGGER::BALLON: balloon(root, target); break;
    case TRIGGER::AIRGATE_2X: ring(root); break;
    case TRIGGER::ARC: arc(root); break;
    case TRIGGER::NONE: break;
  }
}

}  // namespace

eng::GameObject& addMissionTarget(eng::GameObject& parent, TRIGGER kind) {
  eng::GameObject& root = parent.addChild(eng::text::enumName(kind));
  makeTarget(root, kind);
  return root;
}

void registerMissionTargets(eng::Resources& resources) {
  eng::Physics::ignoreLayerCollision(kDebrisLayer, AircraftLayers::kAircraft);
  // A new kind needs an entry in this list as well as a case in makeTarget.
  for (TRIGGER kind : {TRIGGER::BALLON, TRIGGER::AIRGATE_2X, TRIGGER::ARC}) {
    const std::string name = kMissionTargetPrefix + eng::text::enumName(kind);
    // Kind and name are captured by value, since the factory runs long after the loop variables
    // are gone.
    resources.addPrefab(name, [kind, name] {
      auto target = std::make_unique<eng::GameObject>(name);
      makeTarget(*target, kind);
      return target;
    });
  }
}

}  // namespace content
