#pragma once
// A light. The first enabled directional light (or the render settings' sun) lights lit materials
// together with the ambient colour; point lights add to it within their range.

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace eng {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

class Light : public Component {
 public:
  Light();
  ~Light() override;

  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;                        // point and spot lights, world units
  float spotAngle = 30.0f;                    // full cone angle, degrees (spot lights draw as point lights)
  LightShadows shadows = LightShadows::None;  // stored; no shadow maps are drawn
  // Lights only renderers whose renderingLayerMask shares a bit with this.
  std::uint32_t renderingLayerMask = 0xFFFFFFFFu;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace eng
