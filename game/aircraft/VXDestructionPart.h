#pragma once
// The mass of one crash debris piece (kilograms, model data); a piece without it weighs 1.

#include "engine/scene/Behaviour.h"

class VXDestructionPart : public eng::Behaviour {
 public:
  float mass = 0;
};
