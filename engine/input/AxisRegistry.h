#pragma once
// The named axes the game reads with Input::getAxis. It starts with the engine's generic axes
// ("Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"); a game adds its own.
// Each definition keeps its smoothed value, advanced once per frame by the input system.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/AxisDefinition.h"

namespace eng {

class AxisRegistry {
 public:
  // With the generic axes.
  AxisRegistry();

  // Adds a definition; one with a name already present becomes a further source of that axis.
  void add(AxisDefinition definition);
  // Drops every definition of that name; false when there was none.
  bool remove(std::string_view name);
  void clear();
  bool contains(std::string_view name) const;
  std::vector<AxisDefinition> definitions() const;

  // The smoothed (or raw) value of the named axis: the definition of largest magnitude. Nullopt when
  // no definition has that name.
  std::optional<float> value(std::string_view name, bool raw) const;

  // One frame of `dt` seconds (unscaled): `rawOf` samples a definition's raw value, dead zone and
  // inversion applied.
  void update(const std::function<float(const AxisDefinition&)>& rawOf, float dt);
  // Every value back to 0 (focus lost, scene reset).
  void resetValues();

  static std::vector<AxisDefinition> genericAxes();

 private:
  struct Axis {
    AxisDefinition definition;
    float value = 0;
    float raw = 0;
  };
  std::vector<Axis> axes_;
};

}  // namespace eng
