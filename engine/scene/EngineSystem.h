#pragma once
// A server plugged into the frame loop (input, physics, rendering, audio, UI). The engine calls the
// hooks of every system in the order the systems were added.

namespace eng {

class Engine;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;

  // 1. Platform events, input state, UI pointer dispatch.
  virtual void pollEvents() {}
  // 3. Per fixed step: before fixedUpdate (push moved transforms into bodies) ...
  virtual void beforeFixedUpdate() {}
  // ... the physics step itself ...
  virtual void fixedStep(float dt) { (void)dt; }
  // ... and after it (write bodies back to transforms, contact and trigger callbacks).
  virtual void afterFixedStep() {}
  // 5. Drawing.
  virtual void render() {}
  // 6. After destructions and scene loads.
  virtual void endFrame() {}
  // Once, when the engine shuts down, before scenes are unloaded.
  virtual void shutdown() {}
};

}  // namespace eng
