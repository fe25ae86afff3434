#pragma once
// A guide shape that a flight-model component draws in the authoring view (the flight lab's overlay):
// a line, or a wire sphere centred at `from`. World space.

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace Ventrix {

struct FlightGizmo {
  enum class Shape { Line, WireSphere };

  Shape shape = Shape::Line;
  eng::Vector3 from;
  eng::Vector3 to;
  float radius = 0;
  eng::Color color = eng::Color::white();

  static FlightGizmo line(const eng::Vector3& from, const eng::Vector3& to, const eng::Color& color) {
    return {Shape::Line, from, to, 0, color};
  }
  static FlightGizmo wireSphere(const eng::Vector3& center, float radius, const eng::Color& color) {
    return {Shape::WireSphere, center, center, radius, color};
  }
};

using FlightGizmos = std::vector<FlightGizmo>;

}  // namespace Ventrix
