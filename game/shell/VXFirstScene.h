#pragma once
// The component of the build's first scene: at the end of its first frame it asks the toolkit for
// the cold-start scene, which also creates the toolkit.

#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"

class VXFirstScene : public eng::Behaviour {
 public:
  void start() override;

 private:
  eng::Routine loadFirst();
};
