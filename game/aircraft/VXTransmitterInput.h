#pragma once
// What a desktop build reads the two sticks from instead of the on-screen ones: a USB transmitter
// reader on the aircraft's own object. The aircraft prepares it once at the start of flight and asks
// it for fresh values every frame, each axis in -1..1.

#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"

class VXTransmitterInput : public eng::Behaviour {
 public:
  eng::Vector2 leftAxis;   // x, y of the left stick after readInputs
  eng::Vector2 rightAxis;  // x, y of the right stick after readInputs
  // 1 while the transmitter is there to be read, else 0. The aircraft multiplies its own radio
  // signal by it, so an unplugged transmitter closes the throttle instead of leaving it at mid stick.
  float radioSignal = 1;

  // Loads the stored mapping.
  virtual void initRadioInput() = 0;
  // Reads the mapped controller axes into leftAxis and rightAxis.
  virtual void readInputs() = 0;
};
