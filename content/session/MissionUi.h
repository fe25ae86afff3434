#pragma once
// What the mission canvases and widgets share beyond content/ui/UiBlocks.h: a screen-space canvas root
// scaled from the 1920 × 1080 reference, and their gold button.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace content::missionui {

// A detached canvas root named `name`, drawn at `sortingOrder`.
std::unique_ptr<eng::GameObject> canvasRoot(const std::string& name, int sortingOrder);

// The mission screens' button: gold, with a bold dark caption; `onClick` runs on a click.
eng::Button& button(eng::RectTransform& parent, const std::string& name, eng::Vector2 position,
                    const std::string& caption, std::function<void()> onClick);

}  // namespace content::missionui
