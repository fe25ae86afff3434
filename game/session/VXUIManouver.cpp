#include "game/session/VXUIManouver.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

void VXUIManouver::start() {
  eng::destroy(&gameObject(), kLifeSeconds);
  // Without a main camera the label keeps the template's scale.
  if (const eng::Camera* camera = eng::Camera::main()) {
    const float s = scaleAt(eng::Vector3::distance(transform().position(), camera->transform().position()));
    transform().setLocalScale({s, s, s});
  }
}

void VXUIManouver::update() {
  const eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  transform().lookAt(camera->transform().position(), eng::Vector3::up());
  // Text is written facing its own -z; turning it about its vertical axis makes it read from the
  // camera it now points at.
  transform().rotate(eng::Vector3::up(), 180, eng::Space::Self);
}

float VXUIManouver::scaleAt(float distance) { return kFullScale * std::min(distance / kFullSizeDistance, 1.0f); }
