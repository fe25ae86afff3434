#pragma once
// Small builders the mission canvases and widgets share: a screen-space canvas root scaled from the
// 1920 × 1080 reference, placed rectangles, flat images, labels and buttons.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::missionui {

// A detached canvas root named `name`, drawn at `sortingOrder`.
std::unique_ptr<eng::GameObject> canvasRoot(const std::string& name, int sortingOrder);

eng::RectTransform& place(eng::RectTransform& parent, const std::string& name, eng::Vector2 anchorMin,
                          eng::Vector2 anchorMax, eng::Vector2 size, eng::Vector2 position,
                          eng::Vector2 pivot = {0.5f, 0.5f});
// Stretched over the whole parent.
eng::RectTransform& fill(eng::RectTransform& parent, const std::string& name);

eng::Image& image(eng::RectTransform& rt, const eng::Color& color);
eng::Text& label(eng::RectTransform& rt, float size, const eng::Color& color, const std::string& text = "");
// A coloured button with a centred caption; `onClick` runs on a click.
eng::Button& button(eng::RectTransform& parent, const std::string& name, eng::Vector2 position,
                    const std::string& caption, std::function<void()> onClick);

}  // namespace content::missionui
