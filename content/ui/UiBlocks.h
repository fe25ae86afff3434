#pragma once
// Building blocks the content's canvases share: a rectangle stretched over its parent, a rectangle
// placed at a point of it, a flat coloured image and a label.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"

namespace content::ui {

// A child of `parent` covering all of it.
eng::RectTransform& stretch(eng::RectTransform& parent, const std::string& name);
// A child of `parent` of `size`, its centre `position` away from the point `anchor` of the parent
// (0..1 on each axis; the centre by default). Canvas units.
eng::RectTransform& place(eng::RectTransform& parent, const std::string& name, eng::Vector2 size,
                          eng::Vector2 position, eng::Vector2 anchor = {0.5f, 0.5f});
// A flat image of `color` on `rt`; `hit` makes it catch pointer presses.
eng::Image& image(eng::RectTransform& rt, const eng::Color& color, bool hit = false);
// A label on `rt` that lets pointer presses through to what lies under it. `size` is the font size in
// canvas units; a line of text is about 1.2 times as tall, which the rectangle must allow.
eng::Text& label(eng::RectTransform& rt, const std::string& text, float size, const eng::Color& color = eng::Color::white(),
                 eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter);

}  // namespace content::ui
