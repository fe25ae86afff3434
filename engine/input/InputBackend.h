#pragma once
// A source of input events (the SDL event pump, a replayed script). The input system owns its
// backends and calls update once per frame, after last frame's transitions were cleared, so that what
// a backend applies there is what this frame sees.

namespace eng {

class InputSystem;

class InputBackend {
 public:
  virtual ~InputBackend() = default;
  virtual void update(InputSystem& input) = 0;
};

}  // namespace eng
