#pragma once
// Frames per second averaged over updateInterval seconds of real frames: the mean of time scale /
// frame time, so the label changes at most twice a second. Paused frames (frame time 0) are skipped.

#include "engine/scene/Behaviour.h"

class FPSCounter : public eng::Behaviour {
 public:
  int FPS = 0;
  float updateInterval = 0.5f;  // seconds
  float accum = 0;
  int frames = 0;
  float timeleft = 0;  // seconds until the next reading

  void start() override;
  void update() override;
};
