#pragma once

namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kCustomizationScene = "CUSTOMIZATION_SCENE";

// "CUSTOMIZATION_SCENE": the chosen aircraft prepared for painting by VXCustomizationManager, an
// orbit camera about it, the bucket, spray and decal brushes, and over it the paint screen (tools,
// colour pickers, decal browser, camera sliders, save, reset and leave). Register it before the
// build list.
void registerCustomizationScene(eng::Engine& engine);

}  // namespace content
