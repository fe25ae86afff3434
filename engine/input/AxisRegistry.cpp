/*
 * Keeps a list of axis definitions, each with its latest raw and smoothed value. Entries may share
 * a name, so lookups and removal scan the whole list instead of using a map. update asks its
 * callback for one raw sample per entry, smooths the key axes and copies the rest; value then
 * reads what the last update stored. An entry added between updates therefore reads 0 until the
 * next one.
 */
#include "engine/input/AxisRegistry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace eng {

AxisRegistry::AxisRegistry() {
  for (auto& d : genericAxes()) add(std::move(d));
}

std::vector<AxisDefinition> AxisRegistry::genericAxes() {
  std::vector<AxisDefinition> out;
  AxisDefinition h;
  h.name = "Horizontal";
  h.negativeKey = KeyCode::LeftArrow;
  h.positiveKey = KeyCode::RightArrow;
  h.altNegativeKey = KeyCode::A;
  h.altPositiveKey = KeyCode::D;
  out.push_back(h);
  // Starting from a copy carries over the settings that aren't set again below.
  AxisDefinition v = h;
  v.name = "Vertical";
  v.negativeKey = KeyCode::DownArrow;
  v.positiveKey = KeyCode::UpArrow;
  v.altNegativeKey = KeyCode::S;
  v.altPositiveKey = KeyCode::W;
  out.push_back(v);

  // The same names as the key axes, so keys and stick feed one axis and value() picks between
  // them.
  AxisDefinition jh;
  jh.name = "Horizontal";
  jh.type = AxisType::JoystickAxis;
  jh.dead = 0.19f;
  jh.sensitivity = 1;
  jh.axis = 1;
  out.push_back(jh);
  AxisDefinition jv = jh;
  jv.name = "Vertical";
  jv.axis = 2;
  jv.invert = true;  // controllers report "stick forward" as negative y
  out.push_back(jv);

  AxisDefinition mx;
  mx.type = AxisType::MouseMovement;
  mx.sensitivity = 0.1f;
  mx.dead = 0;
  mx.name = "Mouse X";
  mx.axis = 1;
  out.push_back(mx);
  AxisDefinition my = mx;
  my.name = "Mouse Y";
  my.axis = 2;
  out.push_back(my);
  AxisDefinition wheel = mx;
  wheel.name = "Mouse ScrollWheel";
  wheel.axis = 3;
  out.push_back(wheel);
  return out;
}

void AxisRegistry::add(AxisDefinition definition) { axes_.push_back(Axis{std::move(definition), 0, 0}); }

bool AxisRegistry::remove(std::string_view name) {
  const auto before = axes_.size();
  std::erase_if(axes_, [&](const Axis& a) { return a.definition.name == name; });
  return axes_.size() != before;
}

void AxisRegistry::clear() { axes_.clear(); }

bool AxisRegistry::contains(std::string_view name) const {
  for (const Axis& a : axes_)
    if (a.definition.name == name) return true;
  return false;
}

std::vector<AxisDefinition> AxisRegistry::definitions() const {
  std::vector<AxisDefinition> out;
  out.reserve(axes_.size());
  for (const Axis& a : axes_) out.push_back(a.definition);
  return out;
}

std::optional<float> AxisRegistry::value(std::string_view name, bool raw) const {
  std::optional<float> best;
  for (const Axis& a : axes_) {
    if (a.definition.name != name) continue;
    const float v = raw ? a.raw : a.value;
    // The strict comparison keeps the earlier definition on a tie: -1 from keys followed by 1 from
    // a stick reads -1.
    if (!best || std::fabs(v) > std::fabs(*best)) best = v;
  }
  return best;
}

void AxisRegistry::update(const std::function<float(const AxisDefinition&)>& rawOf, float dt) {
  for (Axis& a : axes_) {
    const AxisDefinition& d = a.definition;
    a.raw = rawOf(d);
    if (d.type != AxisType::KeyOrMouseButton) {
      a.value = a.raw;
      continue;
    }
    const float target = a.raw;
    // The drop happens before this frame's step: 0.8 with target -1, sensitivity 3 and dt 0.1
    // becomes 0, then -0.3.
    if (d.snap && target != 0 && a.value != 0 && (target > 0) != (a.value > 0)) a.value = 0;
    if (target != 0) {
      a.value = d.sensitivity <= 0 ? target : math::moveTowards(a.value, target, d.sensitivity * dt);
    } else {
      // Negative gravity counts as 0, which holds the value where it is.
      a.value = math::moveTowards(a.value, 0, std::max(0.0f, d.gravity) * dt);
    }
  }
}

void AxisRegistry::resetValues() {
  for (Axis& a : axes_) a.value = a.raw = 0;
}

}  // namespace eng
