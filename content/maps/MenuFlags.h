#pragma once
// The menu's country-flag picker: a button showing the chosen flag and country, and the panel it opens
// with a grid of flags (one toggle per country, named by its code) fitted to the screen's shape. The
// flag pictures are drawn in code. CreateFlagButtons stores the choice as "FLAG_SELECTED".

#include "engine/core/Vector2.h"

namespace eng {
class RectTransform;
}

namespace content {

// The opener goes on `canvas` at `position` from its bottom-right corner with `size`; the panel covers
// the canvas, hidden until the opener is pressed. Returns the opener.
eng::RectTransform& buildFlagPicker(eng::RectTransform& canvas, eng::Vector2 size, eng::Vector2 position);

}  // namespace content
