#pragma once
// What a camera's picture depends on, written out byte for byte: the camera (view, projection,
// viewport, clear), the sky, ambient light and fog, the lights, and every renderer and instance the
// pass holds (which one, where, its mesh and materials as they are now). Two passes with equal
// pictures draw the same image, so a camera that draws only when its picture changes can keep the
// last image in its texture. Particles move on their own: a pass with any never equals another.

#include <string>

namespace eng {

struct RenderPass;

// `frame` tells apart passes that can never be compared (live particles).
std::string passPicture(const RenderPass& pass, long frame);

}  // namespace eng
