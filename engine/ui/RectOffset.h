#pragma once
// Padding inside a rectangle, in canvas units.

namespace eng {

struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

}  // namespace eng
