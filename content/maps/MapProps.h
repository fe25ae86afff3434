#pragma once
// The pieces a map places around its airfield, built in code: buildings, the windsock, flags, the RC
// pilot figure, trees and a passing airliner. Each is added under `parent` at a ground position
// (x, z) standing on the height `y`; sizes are world units.

#include <memory>
#include <string>
#include <vector>

#include "content/maps/MapDescription.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace eng {
class GameObject;
class Material;
class Mesh;
}  // namespace eng

class VXBiruta;
class VXPlayer;

namespace content {

// A lit material of one colour.
std::shared_ptr<eng::Material> flatMaterial(const eng::Color& colour);
// A drawn mesh (no collider) as a child of `parent`.
eng::GameObject& addMesh(eng::GameObject& parent, const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                         const eng::Color& colour, const eng::Vector3& localPosition,
                         const eng::Vector3& localScale = {1, 1, 1});

// A box building with a darker roof slab, solid on the scenery layer.
eng::GameObject& addBuilding(eng::GameObject& parent, const MapBuilding& building, float y);
// The windsock on its pole; the sock turns and fills with the wind.
VXBiruta& addWindsock(eng::GameObject& parent, const eng::Vector3& foot);
// A flag on its pole, waving from the middle of its clip.
eng::GameObject& addFlag(eng::GameObject& parent, const eng::Vector3& foot, const eng::Color& colour);
// The pilot figure with its eye; it follows whichever aircraft the scene holds.
VXPlayer& addPilot(eng::GameObject& parent, const eng::Vector3& foot);
// Where one tree stands and how large it is (1 is a tree about 8 units tall).
struct TreePlace {
  eng::Vector3 foot;
  float size = 1;
};
// Trees of trunk and crown: each a "Tree" under `parent` whose crown is solid on the scenery layer,
// drawn together in "TreeChunk"s (the trees standing in one square of kTreeChunkSize units share one
// mesh in their colours, with rounder crowns near the camera and plainer ones far away), so the
// cameras cull and draw them a chunk at a time.
inline constexpr float kTreeChunkSize = 500;
void addTrees(eng::GameObject& parent, const std::vector<TreePlace>& trees, const MapTrees& colours);
// An airliner crossing the map high up once, along one of two tracks chosen at random.
eng::GameObject& addAirliner(eng::GameObject& parent, float mapSize);

}  // namespace content
