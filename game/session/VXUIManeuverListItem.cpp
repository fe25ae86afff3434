/*
 * Switches a row's arrows from one table that pairs each arrow object with its attitude, so the
 * pass that shows one arrow also hides the rest.
 */
#include "game/session/VXUIManeuverListItem.h"

#include <utility>

void VXUIManeuverListItem::SetDirection(Direction direction) {
  const std::pair<const eng::Ref<eng::GameObject>*, Direction> arrows[] = {
      {&arrowUp, Direction::Up},
      {&arrowDown, Direction::Down},
      {&arrowLeft, Direction::Left},
      {&arrowRight, Direction::Right},
      {&arrowForward, Direction::Forward},
      {&arrowUpsideDown, Direction::UpsideDown},
      {&arrowAnyturn, Direction::Any_Turn},
      {&arrowAnyInclination, Direction::Any_Inclination},
  };
  // An unset arrow is skipped; a direction absent from the table, such as None, matches no entry
  // and turns every arrow off.
  for (const auto& [arrow, shownFor] : arrows)
    if (eng::GameObject* object = arrow->get()) object->setActive(direction == shownFor);
}
