#pragma once
// Paints with the pointer: a press of the mouse's left button (or the first touch) that does not
// land on the UI starts a stroke; every brush active in the scene paints where the ray from the
// camera through the pointer meets a paintable surface, at the press and, for continuous brushes,
// on every frame the press is held.

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace sdk::painting {

class PaintPointer : public eng::Behaviour {
 public:
  eng::Ref<eng::Camera> camera;  // the main camera when empty
  float maxDistance = 1000.0f;   // world units

  bool stroking() const { return stroking_; }

  void update() override;

 private:
  void paintAt(eng::Vector2 screen, bool pressed);

  bool stroking_ = false;
};

}  // namespace sdk::painting
