#pragma once
// Building blocks the content's canvases share: a rectangle stretched over its parent and a flat
// coloured image.

#include <string>

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::ui {

// A child of `parent` covering all of it.
eng::RectTransform& stretch(eng::RectTransform& parent, const std::string& name);
// A flat image of `color` on `rt`; `hit` makes it catch pointer presses.
eng::Image& image(eng::RectTransform& rt, const eng::Color& color, bool hit = false);

}  // namespace content::ui
