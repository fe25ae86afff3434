/*
 * Defines constructor and destructor where the vector's element type is complete.
 */
#include "game/session/VXManouverCheckInterface.h"

#include "game/session/VXManeuverInterface.h"

VXManouverCheckInterface::VXManouverCheckInterface() : lstManeuvers(VXManeuverInterface::catalogue()) {}

VXManouverCheckInterface::~VXManouverCheckInterface() = default;
