#pragma once
// The windsock: its two blend shapes fill the sock as the wind weakens ("Key 1" up to half, "Key 2"
// beyond), with a fresh gust drawn every 0.5 s, and its turning part faces the wind direction.

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

class VXBiruta : public eng::Behaviour {
 public:
  static constexpr float kRedrawSeconds = 0.5f;

  float windLerp = 0;    // 1 limp (no wind) .. 0 stretched (strong wind)
  float lerpSpeed = 0.6f;  // change of windLerp per second of game time
  eng::Ref<eng::SkinnedMeshRenderer> smr;
  int key1Index = -1;
  int key2Index = -1;
  eng::Ref<eng::Transform> toRotate;
  float lastWindDirection = -1;  // fraction of a turn last applied
  eng::Vector3 rotation;          // world Euler angles, degrees
  float timer = 0;                // seconds since the last redraw
  float variation = 0;            // strength drawn at the last redraw, 0..1

  void awake() override;
  void start() override;
  void update() override;

 private:
  void redraw();
  void applyShapes();
};
