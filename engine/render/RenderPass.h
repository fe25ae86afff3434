#pragma once
// What one camera draws in a frame, after culling: handed by the render system to its backend. The
// pointers are valid for the frame only.

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/InstancedDraw.h"

namespace eng {

class Light;
class ParticleSystemRenderer;
class RenderTexture;
class Renderer;

struct RenderPass {
  struct Instanced {
    const InstancedDraw* draw = nullptr;
    std::vector<Matrix4x4> matrices;  // the instances this camera sees
  };

  Camera* camera = nullptr;
  RenderTexture* target = nullptr;  // null: the screen
  Rect viewport;                    // pixels of the target, origin bottom-left
  Matrix4x4 view;                   // world to camera
  Matrix4x4 projection;             // camera to clip
  Vector3 position;                 // world
  float farClipPlane = 1000.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color background;
  int samples = 1;  // multisampling of the target

  std::vector<Renderer*> renderers;                // meshes, creation order
  std::vector<ParticleSystemRenderer*> particles;  // non-empty systems, creation order
  std::vector<Instanced> instanced;                // queue order
  const Light* sun = nullptr;                      // the directional light, if any
  std::vector<const Light*> pointLights;           // nearest first, at most four
};

// A pass holding only the camera's own state: where it draws, how it sees and what it clears to.
RenderPass passOf(Camera& cam);

}  // namespace eng
