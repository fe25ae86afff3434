/*
 * Empties the part lists from one hand-written list of addresses; a new list must be added there.
 */
#include "game/aircraft/VXAircraftParts.h"

void VXAircraftParts::ResetLists() {
  for (Parts* list : {&aileronLeft, &aileronRight, &elevators, &rudder, &propeller, &propDisk, &gearMain,
                      &gearNose, &gearTail, &floaters, &glass, &jetBursts})
    *list = Parts();
}
