#pragma once
// The maneuver checker as the HUD's stunt panel sees it: the aircraft it watches, this frame's coarse
// attitude and the catalogue of seven maneuvers, each with its own counters. Every instance builds its
// own catalogue, all counters at 0.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TextFormat.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "game/aircraft/VXAeromodeloInterface.h"

class VXManeuverInterface;

class VXManouverCheckInterface : public eng::Behaviour {
 public:
  // The coarse attitude of one frame; the last two appear only in maneuver steps.
  enum class Direction : std::int32_t {
    None = 0,  // never produced by the classifier
    Forward = 1,
    UpsideDown = 2,
    Up = 3,
    Down = 4,
    Left = 5,
    Right = 6,
    Any_Turn = 7,         // Left or Right
    Any_Inclination = 8,  // Up or Down
  };

  eng::Ref<VXAeromodeloInterface> aeromodelo;
  // The sky label template; its root carries VXUIManouver.
  std::shared_ptr<const eng::Prefab> prefabManouverUI;
  eng::Ref<eng::Rigidbody> rb;
  Direction currentDirection = Direction::None;
  // In display priority order, lowest first.
  std::vector<VXManeuverInterface> lstManeuvers;

  VXManouverCheckInterface();
  ~VXManouverCheckInterface() override;
};

template <>
struct eng::text::EnumNames<VXManouverCheckInterface::Direction> {
  using E = VXManouverCheckInterface::Direction;
  static constexpr std::array entries{
      std::pair{E::None, std::string_view("None")},
      std::pair{E::Forward, std::string_view("Forward")},
      std::pair{E::UpsideDown, std::string_view("UpsideDown")},
      std::pair{E::Up, std::string_view("Up")},
      std::pair{E::Down, std::string_view("Down")},
      std::pair{E::Left, std::string_view("Left")},
      std::pair{E::Right, std::string_view("Right")},
      std::pair{E::Any_Turn, std::string_view("Any_Turn")},
      std::pair{E::Any_Inclination, std::string_view("Any_Inclination")},
  };
};
