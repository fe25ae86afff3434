#pragma once
// One landing-gear leg's retract animation. The implementation writes both fields; the aircraft reads
// animationPercent each frame.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/TextFormat.h"
#include "engine/scene/Behaviour.h"

class VXGearAnimationInterface : public eng::Behaviour {
 public:
  enum class ANIM_STATE : std::int32_t {
    GEAR_DOWN = 0,
    GEAR_DOWN_TO_UP = 1,
    GEAR_UP = 2,
    GEAR_UP_DOWN = 3,
  };

  ANIM_STATE animState = ANIM_STATE::GEAR_DOWN;
  // 1: the gear fully out, 0: retracted.
  float animationPercent = 1;

  // true retracts, false extends.
  virtual void startGearAnimation(bool gearUp) = 0;
};

template <>
struct eng::text::EnumNames<VXGearAnimationInterface::ANIM_STATE> {
  using E = VXGearAnimationInterface::ANIM_STATE;
  static constexpr std::array entries{
      std::pair{E::GEAR_DOWN, std::string_view("GEAR_DOWN")},
      std::pair{E::GEAR_DOWN_TO_UP, std::string_view("GEAR_DOWN_TO_UP")},
      std::pair{E::GEAR_UP, std::string_view("GEAR_UP")},
      std::pair{E::GEAR_UP_DOWN, std::string_view("GEAR_UP_DOWN")},
  };
};
