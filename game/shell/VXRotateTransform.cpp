/*
 * Scales the rate by frame time, making the spin independent of frame rate.
 */
#include "game/shell/VXRotateTransform.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

void VXRotateTransform::update() { transform().rotate(axis * eng::Time::deltaTime(), eng::Space::Self); }
